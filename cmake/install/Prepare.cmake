# Runs first in an install, before anything is copied. It stops when the build lacks a part, so that no game is left
# that cannot start.
#
# An install straight onto the system first removes what an earlier one listed in its record (Record.cmake), since the
# game loads every file of the folders it reads: a file that an update renamed would otherwise be loaded beside its new
# name, and one that became a folder, or a folder that became a file, could not be copied over. It then notes which of
# the folders that the install fills are missing: those are the ones it makes, which its record lists for removal.
#
# The folders are made here, 0755 whatever the umask, as Debian's packages have them: cmake's own copy makes those
# above what it copies through the umask, and under a strict one only their owner could start the game. A staged
# install (DESTDIR, as packing does) makes every folder from the top of the prefix down, since all of them are packed.

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.
include(${CMAKE_CURRENT_LIST_DIR}/Paths.cmake)

# remove_earlier_install(RECORD PREFIX): removes the files and links that RECORD lists, and then its folders that this
# leaves empty, deepest first. What the record names outside the prefix was not put there by an install, and stays;
# so do the desktop's caches, which their tools keep (RefreshCaches.cmake). Sets corvantis_kept to the folders that
# still hold something, such as a cache or a player's own file, so that the new record keeps them.
function(remove_earlier_install record prefix)
    set(corvantis_kept "" PARENT_SCOPE)
    if(NOT EXISTS "${record}")
        return()
    endif()
    file(REAL_PATH "${prefix}" resolved_prefix)
    set(spared)
    foreach(path IN ITEMS "${record}" "${prefix}/share/applications/mimeinfo.cache"
            "${prefix}/share/icons/hicolor/icon-theme.cache")
        path_as_element(element "${path}")
        list(APPEND spared "${element}")
    endforeach()
    read_record(earlier "${record}")
    set(folders)
    set(removed 0)
    foreach(element IN LISTS earlier)
        element_as_path(path "${element}")
        is_under_prefix(under "${path}" "${resolved_prefix}")
        if(NOT under OR element IN_LIST spared)
            continue()
        elseif(IS_DIRECTORY "${path}" AND NOT IS_SYMLINK "${path}")
            list(APPEND folders "${element}")
        elseif(EXISTS "${path}" OR IS_SYMLINK "${path}")
            file(REMOVE "${path}")
            math(EXPR removed "${removed} + 1")
        endif()
    endforeach()
    message(STATUS "Removed: the ${removed} files and links that the earlier install listed in ${record}")

    # rmdir takes only an empty folder, and a folder sorts before what lies in it.
    list(REMOVE_DUPLICATES folders)
    list(SORT folders ORDER DESCENDING)
    set(kept)
    foreach(element IN LISTS folders)
        element_as_path(folder "${element}")
        execute_process(COMMAND rmdir -- "${folder}" OUTPUT_QUIET ERROR_QUIET)
        if(IS_DIRECTORY "${folder}")
            list(APPEND kept "${element}")
        endif()
    endforeach()
    set(corvantis_kept "${kept}" PARENT_SCOPE)
endfunction()

block(PROPAGATE corvantis_filled corvantis_made corvantis_kept)
    foreach(input IN LISTS corvantis_inputs)
        if(NOT EXISTS "${input}")
            message(FATAL_ERROR "${input} is missing. Build it first: cmake --build \"${corvantis_build}\"")
        endif()
    endforeach()

    # cmake's own copy takes a backslash for a folder's separator.
    if(CMAKE_INSTALL_PREFIX MATCHES "\\\\")
        message(FATAL_ERROR "Cannot install into \"${CMAKE_INSTALL_PREFIX}\": cmake takes its backslash for a "
            "folder's separator")
    endif()
    get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
    set(destdir "$ENV{DESTDIR}")
    set(staged TRUE)
    set(corvantis_kept)
    if(destdir STREQUAL "")
        set(staged FALSE)
        if(prefix MATCHES "\n")
            message(FATAL_ERROR "Cannot install into \"${prefix}\": the install's record lists one path a line, "
                "and this one holds a line break")
        endif()
        remove_earlier_install("${prefix}/share/corvantis/installed-paths" "${prefix}")
    endif()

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

    set(corvantis_filled)
    set(corvantis_made)
    set(making)
    foreach(folder IN LISTS folders)
        set(path "${prefix}/${folder}")
        path_as_element(element "${path}")
        list(APPEND corvantis_filled "${element}")
        # Also the folders above it that are missing; the record lists those up to the prefix, and leaves what lies
        # beyond it, as it leaves every path outside the prefix.
        while(NOT path STREQUAL "/" AND (staged OR NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}"))
            path_as_element(element "${path}")
            list(APPEND making "${element}")
            string(FIND "${path}/" "${prefix}/" at)
            if(at EQUAL 0 AND NOT staged)
                list(APPEND corvantis_made "${element}")
            endif()
            get_filename_component(path "${path}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES corvantis_made)
    list(REMOVE_DUPLICATES making)

    foreach(element IN LISTS making)
        element_as_path(folder "${element}")
        file(MAKE_DIRECTORY "${destdir}${folder}")
        file(CHMOD "${destdir}${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
            WORLD_READ WORLD_EXECUTE)
    endforeach()
endblock()
