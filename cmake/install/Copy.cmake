# Runs after Prepare.cmake: installs the build's part of copies (cmake/Packaging.cmake) in a cmake of its own, since a
# copy that fails, on a full disk say, ends the cmake that makes it at once. This one then still says that the install
# did not finish, and where the record lies that lists all that it may have put.

cmake_policy(VERSION 3.25)  # An install script starts with none; this one holds for this file alone.
include(${CMAKE_CURRENT_LIST_DIR}/Paths.cmake)

block(PROPAGATE CMAKE_INSTALL_MANIFEST_FILES)
    install_prefix(prefix)
    # cmake writes the manifest of the copies into the build folder, through whatever link stands at its name.
    set(manifest "${corvantis_build}/install_manifest_copies.txt")
    file(REMOVE "${manifest}")
    set(options --config "${CMAKE_INSTALL_CONFIG_NAME}")
    if(CMAKE_INSTALL_DO_STRIP)
        list(APPEND options --strip)
    endif()
    execute_process(COMMAND "${corvantis_cmake}" --install "${corvantis_build}" --component copies --prefix "${prefix}"
        ${options} OUTPUT_VARIABLE said ERROR_VARIABLE complaint RESULT_VARIABLE failed)

    # Each line as a message of this install's, which packing keeps to its log.
    path_as_element(said "${said}")
    string(REPLACE "\n" ";" said "${said}")
    foreach(line IN LISTS said)
        element_as_path(line "${line}")
        string(REGEX REPLACE "^-- " "" line "${line}")
        if(NOT line STREQUAL "")
            message(STATUS "${line}")
        endif()
    endforeach()
    if(NOT complaint STREQUAL "")
        message(NOTICE "${complaint}")
    endif()

    if(failed)
        set(why "The install did not finish: the copies stopped (${failed}).")
        if("$ENV{DESTDIR}" STREQUAL "")
            string(APPEND why " Its record, ${prefix}/share/corvantis/installed-paths, lists all that it may have put, "
                "which the next install replaces, and the README's removal takes.")
        endif()
        message(FATAL_ERROR "${why}")
    endif()

    # The manifest holds the copies' list with its `;` written as line breaks, which no path holds.
    file(READ "${manifest}" copied)
    file(REMOVE "${manifest}")
    string(REPLACE "\n" ";" copied "${copied}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${copied}")
endblock()
