# Runs last in an install.
#
# An install as root (sudo) would leave cmake's own manifest in the build folder owned by root, where the player's next
# cpack or install could not write; the manifest gets the build folder's owner instead.
#
# An install straight onto the system, which packing and staging are not (they set DESTDIR), leaves a record of its own
# under the prefix, which nothing else writes: every file and link that it put, the record itself, and the folders that
# it made under the prefix, deepest first. So one command removes it all, and nothing else:
#     xargs -d '\n' -a PREFIX/share/corvantis/installed-paths rm -df --
# The next install over this one removes what it lists first (Prepare.cmake). The desktop's caches are never listed,
# even in a folder that the install made: they list other programs too, and their tools refresh them
# (RefreshCaches.cmake).

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.
include(${CMAKE_CURRENT_LIST_DIR}/Paths.cmake)

block(PROPAGATE CMAKE_INSTALL_MANIFEST_FILES)
    if(CMAKE_INSTALL_COMPONENT)
        set(manifest "${corvantis_build}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
    else()
        set(manifest "${corvantis_build}/install_manifest.txt")
    endif()
    execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(user EQUAL 0)
        file(TOUCH "${manifest}")
        execute_process(COMMAND chown --reference "${corvantis_build}" "${manifest}" COMMAND_ERROR_IS_FATAL ANY)
    endif()

    if("$ENV{DESTDIR}" STREQUAL "")
        get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
        set(record "${prefix}/share/corvantis/installed-paths")
        set(left_out)
        foreach(path IN ITEMS "${record}" "${prefix}/share/applications/mimeinfo.cache"
                "${prefix}/share/icons/hicolor/icon-theme.cache")
            path_as_element(element "${path}")
            list(APPEND left_out "${element}")
        endforeach()

        # cmake joins the paths of its manifest with `;` and escapes nothing, so a prefix that holds one splits them
        # further; every path starts with the prefix, which tells where one ends.
        string(REPLACE ";${CMAKE_INSTALL_PREFIX}/" "\n${CMAKE_INSTALL_PREFIX}/" listed "${CMAKE_INSTALL_MANIFEST_FILES}")
        path_as_element(listed "${listed}")
        string(REPLACE "\n" ";" listed "${listed}")
        set(files)
        foreach(element IN LISTS listed)
            element_as_path(path "${element}")
            get_filename_component(path "${path}" ABSOLUTE)
            get_filename_component(folder "${path}" DIRECTORY)
            path_as_element(folder_element "${folder}")
            if(NOT folder_element IN_LIST corvantis_filled)
                message(FATAL_ERROR "The install's record cannot tell whether it made ${folder}: "
                    "name that folder among those that cmake/Packaging.cmake gives the install")
            endif()
            path_as_element(element "${path}")
            list(APPEND files "${element}")
        endforeach()
        list(REMOVE_ITEM files ${left_out})

        set(folders)
        foreach(element IN LISTS corvantis_made corvantis_kept)
            element_as_path(folder "${element}")
            if(IS_DIRECTORY "${folder}")
                list(APPEND folders "${element}")
            endif()
        endforeach()

        list(REMOVE_DUPLICATES files)
        list(SORT files)
        list(REMOVE_DUPLICATES folders)
        list(SORT folders ORDER DESCENDING)
        list(GET left_out 0 record_element)
        set(content "")
        foreach(element IN LISTS files record_element folders)
            element_as_path(path "${element}")
            string(APPEND content "${path}\n")
        endforeach()
        message(STATUS "Recording: ${record}")
        file(WRITE "${record}" "${content}")
        file(CHMOD "${record}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${record}")
    endif()
endblock()
