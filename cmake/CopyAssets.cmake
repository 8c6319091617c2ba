# cmake -DSOURCE=<assets/> -DASSETS=<the build's assets folder> -DKEEP=<names> -P CopyAssets.cmake
# Brings the hand-written assets into the build's folder, and removes whatever no source makes any more: a file whose
# source was deleted or renamed would otherwise be loaded, installed and packed. What the cooker made (named in its
# manifest) and the files of KEEP stay; the cooker removes its own leftovers.

file(GLOB_RECURSE written RELATIVE "${SOURCE}" LIST_DIRECTORIES false "${SOURCE}/*")
foreach(name IN LISTS written)
    # Compared by content, since a source may come back with an older time stamp, as from an archive or a checkout.
    get_filename_component(folder "${ASSETS}/${name}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}/${name}" "${ASSETS}/${name}" ONLY_IF_DIFFERENT)
endforeach()

set(made ${written} ${KEEP} .cooked.json)
set(manifest "${ASSETS}/.cooked.json")
if(EXISTS "${manifest}")
    file(READ "${manifest}" cooked)
    string(JSON steps LENGTH "${cooked}")
    math(EXPR last_step "${steps} - 1")
    foreach(step_index RANGE ${last_step})
        string(JSON step MEMBER "${cooked}" ${step_index})
        string(JSON files LENGTH "${cooked}" "${step}" files)
        if(files EQUAL 0)
            continue()
        endif()
        math(EXPR last_file "${files} - 1")
        foreach(file_index RANGE ${last_file})
            string(JSON name GET "${cooked}" "${step}" files ${file_index})
            list(APPEND made ${name})
        endforeach()
    endforeach()
endif()

file(GLOB_RECURSE present RELATIVE "${ASSETS}" LIST_DIRECTORIES false "${ASSETS}/*")
list(REMOVE_ITEM present ${made})
foreach(name IN LISTS present)
    message(STATUS "Removing ${name}, which no source makes any more")
    file(REMOVE "${ASSETS}/${name}")
endforeach()

# Folders that are left empty would be installed as they are.
file(GLOB_RECURSE folders LIST_DIRECTORIES true "${ASSETS}/*")
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}")
        file(GLOB content "${folder}/*")
        if(NOT content)
            file(REMOVE_RECURSE "${folder}")
        endif()
    endif()
endforeach()
