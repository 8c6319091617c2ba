# What the install's scripts share about the paths under a prefix, which may hold any character that a file system
# takes. A CMake list splits at every `;` and keeps `;` whole between `[` and `]`, and `\` escapes what follows it, so a
# path goes into a list only as an element, with those four characters and `%` written as `%` and two hex digits.

# path_as_element(OUTPUT PATH)
function(path_as_element output path)
    string(REPLACE "%" "%25" path "${path}")
    string(REPLACE ";" "%3B" path "${path}")
    string(REPLACE "[" "%5B" path "${path}")
    string(REPLACE "]" "%5D" path "${path}")
    string(REPLACE "\\" "%5C" path "${path}")
    set(${output} "${path}" PARENT_SCOPE)
endfunction()

# element_as_path(OUTPUT ELEMENT)
function(element_as_path output element)
    string(REPLACE "%5C" "\\" element "${element}")
    string(REPLACE "%5D" "]" element "${element}")
    string(REPLACE "%5B" "[" element "${element}")
    string(REPLACE "%3B" ";" element "${element}")
    string(REPLACE "%25" "%" element "${element}")
    set(${output} "${element}" PARENT_SCOPE)
endfunction()

# read_record(OUTPUT RECORD): the paths of a record, one a line, as elements. It is read whole, since file(STRINGS) drops
# a carriage return and splits at other control characters.
function(read_record output record)
    file(READ "${record}" content)
    path_as_element(content "${content}")
    string(REPLACE "\n" ";" content "${content}")
    list(REMOVE_ITEM content "")
    set(${output} "${content}" PARENT_SCOPE)
endfunction()

# is_under_prefix(OUTPUT PATH RESOLVED_PREFIX): whether removing PATH touches nothing outside the prefix, which is given
# with its links resolved. Only an absolute path with no `.` or `..` among its names is one that an install wrote; a
# relative one would be taken from wherever the install runs. The folders above PATH are resolved too, so that a link
# inside the prefix does not lead the removal elsewhere; PATH itself may be a link, which is removed, not followed.
function(is_under_prefix output path resolved_prefix)
    set(${output} FALSE PARENT_SCOPE)
    if(NOT IS_ABSOLUTE "${path}" OR "${path}/" MATCHES "/\\.\\.?/")
        return()
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    get_filename_component(name "${path}" NAME)
    file(REAL_PATH "${folder}" folder)
    string(REGEX REPLACE "/$" "" folder "${folder}")
    set(resolved "${folder}/${name}")
    string(REGEX REPLACE "/$" "" resolved_prefix "${resolved_prefix}")  # The root is the prefix "/".
    string(LENGTH "${resolved_prefix}/" length)
    string(SUBSTRING "${resolved}" 0 ${length} start)
    if(resolved STREQUAL resolved_prefix OR start STREQUAL "${resolved_prefix}/")
        set(${output} TRUE PARENT_SCOPE)
    endif()
endfunction()

# install_prefix(OUTPUT): the prefix made absolute as cmake's own copy takes it, against the folder where the install
# runs, with `.` and `..` resolved by name. A `~` that the shell left is a folder's name like any other, which
# get_filename_component() would take for the home folder.
function(install_prefix output)
    set(prefix "${CMAKE_INSTALL_PREFIX}")
    if(NOT prefix MATCHES "^/")
        set(prefix "${CMAKE_CURRENT_BINARY_DIR}/${prefix}")
    endif()
    get_filename_component(prefix "${prefix}" ABSOLUTE)
    set(${output} "${prefix}" PARENT_SCOPE)
endfunction()

# replace_file(PATH CONTENT): writes CONTENT, readable by every user, in place of whatever stands at PATH. It is
# written beside PATH and renamed over it, so that a link at PATH is replaced, never written through, and a reader
# never meets half of it.
function(replace_file path content)
    set(written "${path}.writing")
    file(REMOVE "${written}")
    file(WRITE "${written}" "${content}")
    file(CHMOD "${written}" FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(RENAME "${written}" "${path}")
endfunction()
