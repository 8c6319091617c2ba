# Runs last in an install.
#
# An install as root (sudo) would leave cmake's own manifest in the build folder owned by root, where the player's next
# cpack or install could not write; the manifest gets the build folder's owner instead.
#
# An install straight onto the system, which packing and staging are not (they set DESTDIR), leaves a record of its own
# under the prefix, which nothing else writes: every file and link that it put, the caches that the desktop's tools
# make in a folder that it made, the record itself, and the folders that it made, deepest first. So one command
# removes it all, and nothing else:
#     xargs -d '\n' -a PREFIX/share/corvantis/installed-paths rm -df --

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.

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

        set(files)
        foreach(path IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
            get_filename_component(path "${path}" ABSOLUTE)
            get_filename_component(folder "${path}" DIRECTORY)
            if(NOT folder IN_LIST corvantis_filled)
                message(FATAL_ERROR "The install's record cannot tell whether it made ${folder}: "
                    "name that folder among those that cmake/Packaging.cmake gives the install")
            endif()
            list(APPEND files "${path}")
        endforeach()

        set(folders)
        foreach(folder IN LISTS corvantis_made)
            if(IS_DIRECTORY "${folder}")
                list(APPEND folders "${folder}")
            endif()
        endforeach()
        # An install over an earlier one also answers for what that one made and left: its folders, and a file that is no
        # longer installed.
        if(EXISTS "${record}")
            file(STRINGS "${record}" earlier)
            foreach(path IN LISTS earlier)
                if(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
                    list(APPEND folders "${path}")
                elseif(EXISTS "${path}" OR IS_SYMLINK "${path}")
                    list(APPEND files "${path}")
                endif()
            endforeach()
        endif()

        set(caches)
        foreach(cache share/applications/mimeinfo.cache share/icons/hicolor/icon-theme.cache)
            get_filename_component(folder "${prefix}/${cache}" DIRECTORY)
            if(folder IN_LIST folders)
                list(APPEND caches "${prefix}/${cache}")
            endif()
        endforeach()

        list(REMOVE_DUPLICATES files)
        list(REMOVE_ITEM files ${caches} "${record}")
        list(SORT files)
        list(REMOVE_DUPLICATES folders)
        list(SORT folders ORDER DESCENDING)
        list(JOIN files "\n" content)
        foreach(path IN LISTS caches record folders)
            string(APPEND content "\n${path}")
        endforeach()
        message(STATUS "Recording: ${record}")
        file(WRITE "${record}" "${content}\n")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${record}")
    endif()
endblock()
