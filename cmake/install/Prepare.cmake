# Runs first in an install, before anything is copied. It stops when the build lacks a part, so that no game is left
# that cannot start. For an install straight onto the system it also notes which of the folders that the install will
# fill are missing: those are the ones it makes, which its record (Record.cmake) lists for removal.

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.

block(PROPAGATE corvantis_filled corvantis_made)
    foreach(input IN LISTS corvantis_inputs)
        if(NOT EXISTS "${input}")
            message(FATAL_ERROR "${input} is missing. Build it first: cmake --build \"${corvantis_build}\"")
        endif()
    endforeach()

    set(corvantis_filled)
    set(corvantis_made)
    if("$ENV{DESTDIR}" STREQUAL "")
        get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
        set(folders ${corvantis_folders})
        set(trees ${corvantis_trees})
        while(trees)
            list(POP_FRONT trees source destination)
            list(APPEND folders "${destination}")
            file(GLOB_RECURSE below LIST_DIRECTORIES true RELATIVE "${source}" "${source}/*")
            foreach(name IN LISTS below)
                if(IS_DIRECTORY "${source}/${name}")
                    list(APPEND folders "${destination}/${name}")
                endif()
            endforeach()
        endwhile()
        foreach(folder IN LISTS folders)
            set(path "${prefix}/${folder}")
            list(APPEND corvantis_filled "${path}")
            # Also the folders above it that are missing, up to the prefix and beyond.
            while(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}")
                list(APPEND corvantis_made "${path}")
                get_filename_component(path "${path}" DIRECTORY)
            endwhile()
        endforeach()
        list(REMOVE_DUPLICATES corvantis_made)
    endif()
endblock()
