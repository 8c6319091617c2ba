# Runs last but for the caches, once the copies are done.
#
# cmake writes its own manifest into the build folder once this has run, through whatever stands at its name, so a
# link there is replaced with a file first. An install as root (sudo) would leave that manifest owned by root, where
# the player's next cpack or install could not write; the manifest gets the build folder's owner instead.
#
# An install straight onto the system, which packing and staging are not (they set DESTDIR), wrote its record before
# the copies (Prepare.cmake); here it checks that the record named exactly what the copies and the links put, so that
# the README's removal takes all of it.

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.
include(${CMAKE_CURRENT_LIST_DIR}/Paths.cmake)

block(PROPAGATE CMAKE_INSTALL_MANIFEST_FILES)
    if(CMAKE_INSTALL_COMPONENT)
        set(manifest "${corvantis_build}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
    else()
        set(manifest "${corvantis_build}/install_manifest.txt")
    endif()
    if(IS_SYMLINK "${manifest}")
        file(REMOVE "${manifest}")
    endif()
    execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(user EQUAL 0)
        file(TOUCH "${manifest}")
        execute_process(COMMAND chown --no-dereference --reference "${corvantis_build}" -- "${manifest}"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()

    if("$ENV{DESTDIR}" STREQUAL "")
        install_prefix(prefix)
        # cmake joins the paths of its manifest with `;` and escapes nothing, so a prefix that holds one splits them
        # further; every path starts with the prefix, which tells where one ends.
        string(REPLACE ";${prefix}/" "\n${prefix}/" listed "${CMAKE_INSTALL_MANIFEST_FILES}")
        path_as_element(listed "${listed}")
        string(REPLACE "\n" ";" listed "${listed}")
        set(put)
        foreach(element IN LISTS listed)
            element_as_path(path "${element}")
            get_filename_component(path "${path}" ABSOLUTE)
            path_as_element(element "${path}")
            list(APPEND put "${element}")
        endforeach()
        set(unforeseen ${put})
        list(REMOVE_ITEM unforeseen ${corvantis_foreseen})
        set(missing ${corvantis_foreseen})
        list(REMOVE_ITEM missing ${put})
        if(NOT "${unforeseen}${missing}" STREQUAL "")
            list(JOIN unforeseen "\n    " unforeseen)
            list(JOIN missing "\n    " missing)
            element_as_path(unforeseen "${unforeseen}")
            element_as_path(missing "${missing}")
            message(FATAL_ERROR "The install's record foresaw other files than the install put. Put, but not "
                "foreseen:\n    ${unforeseen}\nForeseen, but not put:\n    ${missing}\n"
                "Each rule that installs something must name it to the install's scripts: see cmake/Packaging.cmake.")
        endif()
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${prefix}/share/corvantis/installed-paths")
    endif()
endblock()
