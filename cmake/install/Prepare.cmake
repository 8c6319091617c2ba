# Runs first in an install, before anything is copied. It stops when the build lacks a part, so that no game is left
# that cannot start, and when something of the player's stands where the install would put a file or a folder.
#
# An install straight onto the system first removes what an earlier one listed in its record, since the game loads
# every file of the folders it reads: a file that an update renamed would otherwise be loaded beside its new name, and
# one that became a folder, or a folder that became a file, could not be copied over. It then writes its own record,
# before the first copy, so that whatever becomes of the copies, one command removes all that the install may have put,
# and nothing else:
#     xargs -d '\n' -a PREFIX/share/corvantis/installed-paths rm -df --
# The record lists every file and link of the install, the record itself, and the folders that it makes under the
# prefix, deepest first; Record.cmake checks at the end that it named exactly what the copies put. The desktop's caches
# are never listed, even in a folder that the install made: they list other programs too, and their tools refresh them
# (RefreshCaches.cmake).
#
# The folders are made here, 0755 whatever the umask, as Debian's packages have them: cmake's own copy makes those
# above what it copies through the umask, and under a strict one only their owner could start the game. A staged
# install (DESTDIR, as packing does) makes every folder from the top of the prefix down, since all of them are packed,
# and leaves no record: dpkg keeps its own.

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.
include(${CMAKE_CURRENT_LIST_DIR}/Paths.cmake)

# foresee(FILES FOLDERS PREFIX): the files and links that the install puts, and every folder that holds them up to the
# prefix, as elements of absolute paths, from what the build hands over (cmake/Packaging.cmake).
function(foresee files_output folders_output prefix)
    set(names ${corvantis_files})
    foreach(font IN LISTS corvantis_fonts)
        list(APPEND names "share/corvantis/assets/fonts/${font}")
    endforeach()
    set(folders)
    set(trees ${corvantis_trees})
    while(NOT "${trees}" STREQUAL "")
        list(POP_FRONT trees source destination excluded)
        list(APPEND folders "${destination}")
        file(GLOB_RECURSE below LIST_DIRECTORIES true RELATIVE "${source}" "${source}/*")
        foreach(name IN LISTS below)
            # cmake's copy passes over what matches, and all that lies in a folder that matches.
            set(part "${name}")
            set(skipped FALSE)
            while(NOT part STREQUAL "" AND NOT skipped)
                if("${source}/${part}" MATCHES "${excluded}")
                    set(skipped TRUE)
                endif()
                get_filename_component(part "${part}" DIRECTORY)
            endwhile()
            if(skipped)
                continue()
            elseif(IS_DIRECTORY "${source}/${name}")
                list(APPEND folders "${destination}/${name}")
            else()
                list(APPEND names "${destination}/${name}")
            endif()
        endforeach()
    endwhile()

    set(files)
    foreach(name IN LISTS names)
        path_as_element(element "${prefix}/${name}")
        list(APPEND files "${element}")
        get_filename_component(folder "${name}" DIRECTORY)
        list(APPEND folders "${folder}")
    endforeach()
    set(above)
    foreach(folder IN LISTS folders)
        while(NOT folder STREQUAL "")
            path_as_element(element "${prefix}/${folder}")
            list(APPEND above "${element}")
            get_filename_component(folder "${folder}" DIRECTORY)
        endwhile()
    endforeach()
    list(REMOVE_DUPLICATES files)
    list(REMOVE_DUPLICATES above)
    set(${files_output} "${files}" PARENT_SCOPE)
    set(${folders_output} "${above}" PARENT_SCOPE)
endfunction()

# stop_at_what_is_in_the_way(FILES FOLDERS EARLIER): stops the install where a folder stands at the path of one of
# FILES, or something else than a folder at the path of one of FOLDERS, unless the earlier install, whose record lists
# EARLIER, put it there with all that it holds: then its removal makes way. What else stands there is the player's,
# which cmake's copy would neither replace nor report.
function(stop_at_what_is_in_the_way files folders earlier)
    set(faults)
    foreach(element IN LISTS files)
        element_as_path(path "${element}")
        if(NOT IS_DIRECTORY "${path}" OR IS_SYMLINK "${path}")
            continue()
        endif()
        execute_process(COMMAND find "${path}" -mindepth 1 OUTPUT_VARIABLE found COMMAND_ERROR_IS_FATAL ANY)
        path_as_element(found "${found}")
        string(REPLACE "\n" ";" found "${found}")
        list(REMOVE_ITEM found "")
        set(theirs)
        foreach(inside IN LISTS found)
            if(NOT inside IN_LIST earlier)
                list(APPEND theirs "${inside}")
            endif()
        endforeach()
        if(NOT "${theirs}" STREQUAL "" OR NOT element IN_LIST earlier)
            list(APPEND faults "    A folder, where this build puts a file: ${element}")
            list(TRANSFORM theirs PREPEND "        holding ")
            list(APPEND faults ${theirs})
        endif()
    endforeach()
    foreach(element IN LISTS folders)
        element_as_path(path "${element}")
        if((EXISTS "${path}" OR IS_SYMLINK "${path}") AND NOT IS_DIRECTORY "${path}" AND NOT element IN_LIST earlier)
            list(APPEND faults "    No folder, where this build puts one: ${element}")
        endif()
    endforeach()
    # Each path on a line of its own, which cmake prints as it is.
    if(NOT "${faults}" STREQUAL "")
        list(JOIN faults "\n" faults)
        element_as_path(faults "${faults}")
        message(FATAL_ERROR "The install stopped before it copied anything, since what no earlier install put stands "
            "in its way. Move that away, and install again.\n${faults}")
    endif()
endfunction()

# remove_earlier_install(EARLIER PREFIX): removes the files and links that the earlier record lists, and then its
# folders that this leaves empty, deepest first. What the record names outside the prefix was not put there by an
# install, and stays; so do the desktop's caches, which their tools keep (RefreshCaches.cmake). Sets corvantis_kept to
# the folders that still hold something, such as a cache or a player's own file, so that the new record keeps them.
function(remove_earlier_install earlier prefix)
    set(corvantis_kept "" PARENT_SCOPE)
    if("${earlier}" STREQUAL "")
        return()
    endif()
    file(REAL_PATH "${prefix}" resolved_prefix)
    set(spared)
    foreach(path IN ITEMS "${prefix}/share/corvantis/installed-paths" "${prefix}/share/applications/mimeinfo.cache"
            "${prefix}/share/icons/hicolor/icon-theme.cache")
        path_as_element(element "${path}")
        list(APPEND spared "${element}")
    endforeach()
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
    message(STATUS "Removed: the ${removed} files and links that the earlier install listed in its record")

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

block(PROPAGATE corvantis_foreseen)
    foreach(input IN LISTS corvantis_inputs)
        if(NOT EXISTS "${input}")
            message(FATAL_ERROR "${input} is missing. Build it first: cmake --build \"${corvantis_build}\"")
        endif()
    endforeach()

    # cmake's own copy takes a backslash for a folder's separator, and so does its making of a path absolute.
    if(CMAKE_INSTALL_PREFIX MATCHES "\\\\")
        message(FATAL_ERROR "Cannot install into \"${CMAKE_INSTALL_PREFIX}\": cmake takes its backslash for a "
            "folder's separator")
    endif()
    install_prefix(prefix)
    set(destdir "$ENV{DESTDIR}")
    set(staged TRUE)
    if(destdir STREQUAL "")
        set(staged FALSE)
        if(prefix MATCHES "\n")
            message(FATAL_ERROR "Cannot install into \"${prefix}\": the install's record lists one path a line, "
                "and this one holds a line break")
        endif()
    endif()

    foresee(files folders "${destdir}${prefix}")
    set(record "${prefix}/share/corvantis/installed-paths")
    set(earlier)
    # An install writes its record as a file of its own; anything else at that name is no record of one.
    if(NOT staged AND EXISTS "${record}" AND NOT IS_SYMLINK "${record}" AND NOT IS_DIRECTORY "${record}")
        read_record(earlier "${record}")
    endif()
    stop_at_what_is_in_the_way("${files}" "${folders}" "${earlier}")
    if(NOT staged)
        remove_earlier_install("${earlier}" "${prefix}")
    endif()

    # The folders that the install makes under the prefix, the prefix among them, go into its record; those that it
    # makes above the prefix stay, as every path outside it does.
    set(making)
    foreach(element IN LISTS folders)
        element_as_path(folder "${element}")
        if(staged OR NOT IS_DIRECTORY "${folder}")
            list(APPEND making "${element}")
        endif()
    endforeach()
    set(above)
    set(path "${prefix}")
    while(NOT path STREQUAL "/" AND (staged OR NOT IS_DIRECTORY "${path}"))
        path_as_element(element "${destdir}${path}")
        if(path STREQUAL "${prefix}")
            list(APPEND making "${element}")
        else()
            list(APPEND above "${element}")
        endif()
        get_filename_component(path "${path}" DIRECTORY)
    endwhile()
    set(all_made ${above} ${making})
    list(SORT all_made)
    foreach(element IN LISTS all_made)
        element_as_path(folder "${element}")
        file(MAKE_DIRECTORY "${folder}")
        file(CHMOD "${folder}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
            WORLD_READ WORLD_EXECUTE)
    endforeach()

    set(corvantis_foreseen "${files}")
    if(NOT staged)
        path_as_element(record_element "${record}")
        set(listed "${files}")
        list(SORT listed)
        set(kept_or_made ${making} ${corvantis_kept})
        list(REMOVE_DUPLICATES kept_or_made)
        list(SORT kept_or_made ORDER DESCENDING)
        set(content "")
        foreach(element IN LISTS listed record_element kept_or_made)
            element_as_path(path "${element}")
            string(APPEND content "${path}\n")
        endforeach()
        message(STATUS "Recording: ${record}, before the copies, which it lists with all that the install makes")
        replace_file("${record}" "${content}")
    endif()
endblock()
