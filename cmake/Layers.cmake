# add_layer(<name> FOLDERS <folders of src/>... [SOURCES <patterns in src/>...])
# One static library of the chain platform <- varesk <- game. Each has a test program that links nothing above it, so a
# call in the wrong direction fails to link; scripts/check refuses the include.
function(add_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;SOURCES" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS APPEND "/*.cpp")
    set(patterns ${LAYER_FOLDERS} ${LAYER_SOURCES})
    list(TRANSFORM patterns PREPEND "${PROJECT_SOURCE_DIR}/src/")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} PRIVATE ${STANDARD_HEADERS})
endfunction()
