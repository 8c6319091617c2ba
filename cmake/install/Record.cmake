# Runs last in an install.
#
# An install as root (sudo) would leave cmake's own manifest in the build folder owned by root, where the player's next
# cpack or install could not write; the manifest gets the build folder's owner instead.
#
# An install straight onto the system, which packing and staging are not (they set DESTDIR), leaves a record of its own
# under the prefix, which nothing else writes: every file and link that it put, the record itself, and the folders that
# it made, deepest first. So one command removes it all, and nothing else:
#     xargs -d '\n' -a PREFIX/share/corvantis/installed-paths rm -df --
# An install over an earlier one first removes what that one listed and this one no longer puts, since the game loads
# every file of the folders it reads: a file that an update renamed would otherwise be loaded beside its new name.
# The desktop's caches are never listed, even in a folder that the install made: they list other programs too, and
# their tools refresh them (RefreshCaches.cmake).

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
        set(caches "${prefix}/share/applications/mimeinfo.cache" "${prefix}/share/icons/hicolor/icon-theme.cache")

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
        list(REMOVE_ITEM files ${caches} "${record}")

        set(folders)
        foreach(folder IN LISTS corvantis_made)
            if(IS_DIRECTORY "${folder}")
                list(APPEND folders "${folder}")
            endif()
        endforeach()

        if(EXISTS "${record}")
            file(STRINGS "${record}" earlier)
            set(earlier_folders)
            foreach(path IN LISTS earlier)
                get_filename_component(path "${path}" ABSOLUTE)
                if(path IN_LIST files OR path IN_LIST caches OR path STREQUAL record)
                    continue()
                elseif(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
                    list(APPEND earlier_folders "${path}")
                elseif(EXISTS "${path}" OR IS_SYMLINK "${path}")
                    # Every file that an install puts lies under its prefix; a record that names one elsewhere was
                    # not written by an install, and what it names is left alone.
                    cmake_path(IS_PREFIX prefix "${path}" under_prefix)
                    if(under_prefix)
                        message(STATUS "Removing: ${path}, which this build no longer installs")
                        file(REMOVE "${path}")
                    endif()
                endif()
            endforeach()
            # Deepest first, so that a folder that held only emptied folders goes too. rmdir takes only an empty one;
            # what is still there, such as the prefix or a folder where others put files, stays in the record.
            list(REMOVE_DUPLICATES earlier_folders)
            list(SORT earlier_folders ORDER DESCENDING)
            foreach(folder IN LISTS earlier_folders)
                if(NOT folder IN_LIST corvantis_filled)
                    execute_process(COMMAND rmdir -- "${folder}" OUTPUT_QUIET ERROR_QUIET)
                endif()
                if(IS_DIRECTORY "${folder}")
                    list(APPEND folders "${folder}")
                endif()
            endforeach()
        endif()

        list(REMOVE_DUPLICATES files)
        list(SORT files)
        list(REMOVE_DUPLICATES folders)
        list(SORT folders ORDER DESCENDING)
        list(JOIN files "\n" content)
        foreach(path IN LISTS record folders)
            string(APPEND content "\n${path}")
        endforeach()
        message(STATUS "Recording: ${record}")
        file(WRITE "${record}" "${content}\n")
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${record}")
    endif()
endblock()
