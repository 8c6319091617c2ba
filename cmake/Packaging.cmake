# What `cmake --install` puts in place and `cpack` packs: the game, its assets, and what the desktop and Debian read.
# The program looks for its assets in ../share/corvantis/assets from its own folder, so the tree can be moved whole.
set(PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
set(CONFIGURED_DIR ${PACKAGING_DIR}/configured)
set(ICONS_DIR ${PROJECT_BINARY_DIR}/icons)
set(ICON_SIZES 16 32 48 64 128 256)

# The changelog and the software centres' description name the version that is built, so a new one needs an entry.
set(metainfo packaging/game.corvantis.Corvantis.metainfo.xml.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS packaging/changelog ${metainfo})
file(STRINGS packaging/changelog changelog_head LIMIT_COUNT 1)
file(STRINGS ${metainfo} metainfo_release REGEX "<release " LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^corvantis \\(${PROJECT_VERSION}\\) " OR
   NOT metainfo_release MATCHES "version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "packaging/changelog and the top release of the metainfo file must name ${PROJECT_VERSION}")
endif()
string(REGEX REPLACE "^corvantis \\(([^)]*)\\).*" "\\1" changelog_version "${changelog_head}")

# As Debian's tools do, the package and the manual page are dated by the latest entry of the changelog.
file(STRINGS packaging/changelog changelog_trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_trailer}")
execute_process(COMMAND date --utc --date=${changelog_date} +%s
    OUTPUT_VARIABLE changelog_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date --utc --date=@${changelog_epoch} +%Y-%m-%d
    OUTPUT_VARIABLE page_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# The manual page, the desktop entry and the software centres' description carry the project's one-line description.
configure_file(packaging/corvantis.6.in ${CONFIGURED_DIR}/corvantis.6 @ONLY)
configure_file(packaging/corvantis.desktop.in ${CONFIGURED_DIR}/corvantis.desktop @ONLY)
configure_file(${metainfo} ${CONFIGURED_DIR}/game.corvantis.Corvantis.metainfo.xml @ONLY)

# Debian wants the documents compressed, and without a time stamp, so that the same sources give the same package. The
# README for players links only to what is installed beside it; the one of the sources is for developers.
set(documents ${CONFIGURED_DIR}/corvantis.6 packaging/changelog packaging/README.md docs/settings.md)
list(TRANSFORM documents REPLACE "^.*/" "${PACKAGING_DIR}/" OUTPUT_VARIABLE copies)
list(TRANSFORM copies APPEND .gz OUTPUT_VARIABLE compressed)
add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${documents} ${PACKAGING_DIR}
    COMMAND gzip -9nf ${copies}
    DEPENDS ${documents}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)

# The icon is drawn anew for each size, which keeps the small ones sharp. The folder is installed as it is, so a size
# that is no longer drawn must not stay in it.
file(GLOB_RECURSE icon_inputs CONFIGURE_DEPENDS art/common/*.svg art/pictures/*.svg tools/cook/*.py)
add_custom_command(OUTPUT ${ICONS_DIR}/drawn
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${ICONS_DIR}
    COMMAND ${COOK_PYTHON} tools/cook --icons ${ICON_SIZES} --out ${ICONS_DIR} --cache ${PROJECT_SOURCE_DIR}/build/cook-cache
    COMMAND ${CMAKE_COMMAND} -E touch ${ICONS_DIR}/drawn
    DEPENDS ${icon_inputs}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Drawing the desktop's icons"
    VERBATIM)
add_custom_target(packaging ALL DEPENDS ${compressed} ${ICONS_DIR}/drawn)

# What an install does beyond copying lies in cmake/install/; the code generated here only hands those scripts what the
# build knows. Bracket arguments keep every path whole, whatever it holds: spaces, quotes or dollars.
# (They are joined as a string: a list would take the brackets for its own.)
function(as_cmake_arguments output)
    set(arguments "")
    foreach(value IN LISTS ARGN)
        string(APPEND arguments " [==[${value}]==]")
    endforeach()
    set(${output} "${arguments}" PARENT_SCOPE)
endfunction()

# The copies form a part of their own, which no install takes unless it names it: the game's part runs it in a cmake of
# its own (cmake/install/Copy.cmake), so that it can still say, when a copy fails, that the install did not finish. Each
# rule also names what it puts, so that the install can list all of it before it copies anything.
set(copied_trees)
set(copied_files)

# install_tree(SOURCE DESTINATION EXCLUDED): copies what the folder SOURCE holds into DESTINATION, but for the files and
# folders whose paths match the regular expression EXCLUDED.
function(install_tree source destination excluded)
    install(DIRECTORY ${source}/ DESTINATION ${destination} COMPONENT copies EXCLUDE_FROM_ALL REGEX "${excluded}" EXCLUDE)
    set(copied_trees ${copied_trees} ${source} ${destination} ${excluded} PARENT_SCOPE)
endfunction()

# install_files(DESTINATION FILE...)
function(install_files destination)
    install(FILES ${ARGN} DESTINATION ${destination} COMPONENT copies EXCLUDE_FROM_ALL)
    foreach(file IN LISTS ARGN)
        get_filename_component(name ${file} NAME)
        list(APPEND copied_files ${destination}/${name})
    endforeach()
    set(copied_files ${copied_files} PARENT_SCOPE)
endfunction()

install_tree(${ASSETS_DIR} share/corvantis/assets "/\\.[^/]*$|/fonts$")
install_tree(${ICONS_DIR} share/icons/hicolor "/drawn$")
install_files(share/applications ${CONFIGURED_DIR}/corvantis.desktop)
install_files(share/metainfo ${CONFIGURED_DIR}/game.corvantis.Corvantis.metainfo.xml)
install_files(share/man/man6 ${PACKAGING_DIR}/corvantis.6.gz)
install_files(share/doc/corvantis packaging/copyright ${PACKAGING_DIR}/changelog.gz ${PACKAGING_DIR}/README.md.gz
    ${PACKAGING_DIR}/settings.md.gz)

# Debian keeps games in a folder of their own; the assets are found from there all the same. The program comes last, so
# that an install cut short leaves nothing in the menu's path that would fail to start.
install(TARGETS corvantis DESTINATION games COMPONENT copies EXCLUDE_FROM_ALL)
list(APPEND copied_files games/$<TARGET_FILE_NAME:corvantis>)
# A stripped program also loses the compilers' and the linker's notes, as Debian's own do.
as_cmake_arguments(strip ${CMAKE_STRIP})
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${strip} --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/corvantis\" COMMAND_ERROR_IS_FATAL ANY)
    endif()
" COMPONENT copies EXCLUDE_FROM_ALL)

# Every rule below belongs to the game's part, which is what packing and a plain `cmake --install` install.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME game)

# What the install's scripts need of the build: its folder and cmake, the parts that must be built, the fonts to link
# to, and what the copies put under the prefix.
as_cmake_arguments(build ${PROJECT_BINARY_DIR})
as_cmake_arguments(cmake ${CMAKE_COMMAND})
as_cmake_arguments(inputs $<TARGET_FILE:corvantis> ${ASSETS_DIR}/.cooked.json ${ICONS_DIR}/drawn ${compressed})
as_cmake_arguments(trees ${copied_trees})
as_cmake_arguments(files ${copied_files})
as_cmake_arguments(font_folder ${VOLLKORN_DIR})
as_cmake_arguments(fonts ${VOLLKORN_FILES})
install(CODE "
    set(corvantis_build ${build})
    set(corvantis_cmake ${cmake})
    set(corvantis_inputs ${inputs})
    set(corvantis_trees ${trees})
    set(corvantis_files ${files})
    set(corvantis_font_folder ${font_folder})
    set(corvantis_fonts ${fonts})
")
install(SCRIPT cmake/install/Prepare.cmake)
install(SCRIPT cmake/install/LinkFonts.cmake)
install(SCRIPT cmake/install/Copy.cmake)
install(SCRIPT cmake/install/Record.cmake)
install(SCRIPT cmake/install/RefreshCaches.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvantis)
set(CPACK_PACKAGE_CONTACT "Corvantis developers <developers@corvantis.game>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION "Build an economy that keeps earning while the game is closed, train an army,\nand take the provinces of four realms in duels.")
set(CPACK_STRIP_FILES ON)
# Unless SOURCE_DATE_EPOCH says otherwise, so that packing the same build twice gives the same bytes.
file(CONFIGURE OUTPUT ${PACKAGING_DIR}/PackingTime.cmake @ONLY CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} "@changelog_epoch@")
endif()
]])
set(CPACK_PROJECT_CONFIG_FILE ${PACKAGING_DIR}/PackingTime.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackedModes.cmake)
# Packing installs the game's part alone, so that cmake names the manifest of that install after the part, and never
# overwrites install_manifest.txt, the list of what `cmake --install` put on the system.
set(CPACK_INSTALL_CMAKE_PROJECTS ${PROJECT_BINARY_DIR} ${PROJECT_NAME} ${CMAKE_INSTALL_DEFAULT_COMPONENT_NAME} /)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenGL is loaded at run time, so the scan of shared libraries does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri, fonts-vollkorn")
include(CPack)
