# Runs once cpack has packed the .deb. A .deb is an ar archive, whose header gives each member the mode of the file it
# came from, and cpack writes those files through the packer's umask. As dpkg-deb does, every member is made
# rw-r--r--, so that the same build packs to the same bytes under any umask.

cmake_policy(VERSION 3.25)  # A script of cpack's starts with none; this one holds for this file alone.

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "${package} is no ar archive")
    endif()
    file(SIZE "${package}" size)
    # Each member: a header of 60 characters, the mode at 40, the size at 48, then the content, padded to an even size.
    set(offset 8)
    while(offset LESS size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 40 8 mode)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(STRIP "${member_size}" member_size)
        if(NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "${package} holds a member without a size at ${offset}")
        endif()
        if(NOT mode STREQUAL "100644  ")
            math(EXPR at "${offset} + 40")
            execute_process(COMMAND printf "100644  "
                COMMAND dd "of=${package}" bs=1 seek=${at} conv=notrunc status=none COMMAND_ERROR_IS_FATAL ANY)
        endif()
        math(EXPR offset "${offset} + 60 + (${member_size} + 1) / 2 * 2")
    endwhile()
endforeach()
