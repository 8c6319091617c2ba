# Runs after the record. The desktop keeps caches of the menu's entries and of the icons, which list other programs'
# files as well as the game's, so no install owns them: as the triggers of Debian's packages do, the install has their
# own tools write again those that it finds in the folders that it fills, and makes none. A tool that is missing or
# fails leaves a cache as it was, which the desktop takes for stale and passes over; the install goes on. The tools
# write a cache through the umask, so they run under 022, which leaves it readable by every user's desktop, as the
# triggers leave it, whatever the umask of whoever installs.

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.
include(${CMAKE_CURRENT_LIST_DIR}/Paths.cmake)

# refresh_cache(FOLDER CACHE TOOL [OPTION...]): runs TOOL OPTION... FOLDER when FOLDER holds CACHE.
function(refresh_cache folder cache tool)
    if(NOT EXISTS "${folder}/${cache}")
        return()
    endif()
    find_program(program "${tool}" NO_CACHE)
    if(NOT program)
        message(STATUS "Not refreshed: ${folder}/${cache}, since ${tool} is missing")
        return()
    endif()
    message(STATUS "Refreshing: ${folder}/${cache}")
    execute_process(COMMAND sh -c "umask 022 && exec \"$@\"" sh "${program}" ${ARGN} "${folder}"
        RESULT_VARIABLE failed)
    if(failed)
        message(WARNING "${tool} could not refresh ${folder}/${cache}")
    endif()
endfunction()

block()
    if("$ENV{DESTDIR}" STREQUAL "")
        install_prefix(prefix)
        refresh_cache("${prefix}/share/applications" mimeinfo.cache update-desktop-database --quiet)
        # A folder of icons beside the system's own holds no index of the theme, which the tool otherwise asks for.
        refresh_cache("${prefix}/share/icons/hicolor" icon-theme.cache gtk-update-icon-cache
            --quiet --force --ignore-theme-index)
    endif()
endblock()
