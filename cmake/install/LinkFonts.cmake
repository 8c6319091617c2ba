# The fonts are the system's own (the package depends on fonts-vollkorn), so the installed assets link to them:
# relatively within one top folder, as Debian asks, and absolutely into another. The links go into the install's
# manifest like every file that it copies, so that whoever removes an install by it removes them too.

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.
include(${CMAKE_CURRENT_LIST_DIR}/Paths.cmake)

block(PROPAGATE CMAKE_INSTALL_MANIFEST_FILES)
    install_prefix(prefix)
    set(fonts "${prefix}/share/corvantis/assets/fonts")
    string(REGEX MATCH "^/[^/]*" own_top "${fonts}")
    string(REGEX MATCH "^/[^/]*" font_top "${corvantis_font_folder}")
    set(target "${corvantis_font_folder}")
    if(own_top STREQUAL font_top)
        file(RELATIVE_PATH target "${fonts}" "${corvantis_font_folder}")
    endif()
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${fonts}")
    foreach(font IN LISTS corvantis_fonts)
        message(STATUS "Linking: $ENV{DESTDIR}${fonts}/${font} -> ${target}/${font}")
        file(CREATE_LINK "${target}/${font}" "$ENV{DESTDIR}${fonts}/${font}" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${fonts}/${font}")
    endforeach()
endblock()
