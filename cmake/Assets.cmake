# The game reads one folder beside its executable: the hand-written assets, the fonts, and everything cooked from art/.
set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)

# The build's own folder holds copies of the fonts; an installed game links to the system's files instead.
find_path(VOLLKORN_DIR Vollkorn-Bold.ttf PATHS /usr/share/fonts/truetype/vollkorn REQUIRED)
set(VOLLKORN_FILES)
foreach(weight Regular Medium SemiBold Bold ExtraBold Black)
    list(APPEND VOLLKORN_FILES Vollkorn-${weight}.ttf)
    configure_file(${VOLLKORN_DIR}/Vollkorn-${weight}.ttf ${ASSETS_DIR}/fonts/Vollkorn-${weight}.ttf COPYONLY)
endforeach()

# The system's own interpreter comes first, because the packaged imaging modules belong to it.
find_program(COOK_PYTHON python3 HINTS /usr/bin REQUIRED)

list(TRANSFORM VOLLKORN_FILES PREPEND fonts/ OUTPUT_VARIABLE font_assets)
add_custom_target(cook
    # The folder is installed and packed as it is, so it must hold what today's sources make, and nothing else.
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/assets -DASSETS=${ASSETS_DIR} "-DKEEP=${font_assets}"
        -P ${PROJECT_SOURCE_DIR}/cmake/CopyAssets.cmake
    COMMAND ${COOK_PYTHON} tools/cook --out ${ASSETS_DIR} --cache ${PROJECT_SOURCE_DIR}/build/cook-cache
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Cooking the assets"
    VERBATIM)
