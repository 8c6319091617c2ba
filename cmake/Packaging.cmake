# What `cmake --install` puts in place and `cpack` packs: the game, its assets, and what the desktop and Debian read.
# The program looks for its assets in ../share/corvantis/assets from its own folder, so the tree can be moved whole.
set(PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)
set(ICONS_DIR ${PROJECT_BINARY_DIR}/icons)
set(ICON_SIZES 16 32 48 64 128 256)

# The changelog and the software centres' description name the version that is built, so a new one needs an entry.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    packaging/changelog packaging/game.corvantis.Corvantis.metainfo.xml)
file(STRINGS packaging/changelog changelog_head LIMIT_COUNT 1)
file(STRINGS packaging/game.corvantis.Corvantis.metainfo.xml metainfo_release REGEX "<release " LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^corvantis \\(${PROJECT_VERSION}\\) " OR
   NOT metainfo_release MATCHES "version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "packaging/changelog and the top release of the metainfo file must name ${PROJECT_VERSION}")
endif()

# Debian wants the documents compressed, and without a time stamp, so that the same sources give the same package. The
# README for players links only to what is installed beside it; the one of the sources is for developers.
set(documents packaging/corvantis.6 packaging/changelog packaging/README.md docs/settings.md)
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

# An install stops before it copies anything when the build lacks a part, so that no game is left that cannot start.
set(install_inputs $<TARGET_FILE:corvantis> ${ASSETS_DIR}/.cooked.json ${ICONS_DIR}/drawn ${compressed})
install(CODE "
    foreach(input ${install_inputs})
        if(NOT EXISTS \${input})
            message(FATAL_ERROR \"\${input} is missing. Build it first: cmake --build ${PROJECT_BINARY_DIR}\")
        endif()
    endforeach()
")

install(DIRECTORY ${ASSETS_DIR} DESTINATION share/corvantis PATTERN ".*" EXCLUDE PATTERN fonts EXCLUDE)

# The fonts are the system's own (the package depends on fonts-vollkorn), so the installed assets link to them:
# relatively within one top folder, as Debian asks, and absolutely into another.
install(CODE "
    set(fonts \"\${CMAKE_INSTALL_PREFIX}/share/corvantis/assets/fonts\")
    string(REGEX MATCH \"^/[^/]*\" own_top \"\${fonts}\")
    string(REGEX MATCH \"^/[^/]*\" font_top \"${VOLLKORN_DIR}\")
    set(target \"${VOLLKORN_DIR}\")
    if(own_top STREQUAL font_top)
        file(RELATIVE_PATH target \"\${fonts}\" \"${VOLLKORN_DIR}\")
    endif()
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${fonts}\")
    foreach(font ${VOLLKORN_FILES})
        message(STATUS \"Linking: \$ENV{DESTDIR}\${fonts}/\${font} -> \${target}/\${font}\")
        file(CREATE_LINK \"\${target}/\${font}\" \"\$ENV{DESTDIR}\${fonts}/\${font}\" SYMBOLIC)
    endforeach()
")

install(DIRECTORY ${ICONS_DIR}/ DESTINATION share/icons/hicolor PATTERN drawn EXCLUDE)
install(FILES packaging/corvantis.desktop DESTINATION share/applications)
install(FILES packaging/game.corvantis.Corvantis.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PACKAGING_DIR}/corvantis.6.gz DESTINATION share/man/man6)
install(FILES packaging/copyright ${PACKAGING_DIR}/changelog.gz ${PACKAGING_DIR}/README.md.gz
    ${PACKAGING_DIR}/settings.md.gz DESTINATION share/doc/corvantis)

# Debian keeps games in a folder of their own; the assets are found from there all the same. The program comes last, so
# that an install cut short leaves nothing in the menu's path that would fail to start.
install(TARGETS corvantis DESTINATION games)
# A stripped program also loses the compilers' and the linker's notes, as Debian's own do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/corvantis\" COMMAND_ERROR_IS_FATAL ANY)
    endif()
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvantis)
set(CPACK_PACKAGE_CONTACT "Corvantis developers <developers@corvantis.game>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle economy and conquest of four realms")
set(CPACK_PACKAGE_DESCRIPTION "Build an economy that keeps earning while the game is closed, train an army,\nand take the provinces of four realms in duels.")
set(CPACK_STRIP_FILES ON)
# As Debian's tools do, a package is dated by the latest entry of its changelog unless SOURCE_DATE_EPOCH says otherwise,
# so that packing the same build twice gives the same bytes.
file(STRINGS packaging/changelog changelog_trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_trailer}")
execute_process(COMMAND date --date=${changelog_date} +%s
    OUTPUT_VARIABLE changelog_epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${PACKAGING_DIR}/PackingTime.cmake @ONLY CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @changelog_epoch@)
endif()
]])
set(CPACK_PROJECT_CONFIG_FILE ${PACKAGING_DIR}/PackingTime.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenGL is loaded at run time, so the scan of shared libraries does not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri, fonts-vollkorn")
include(CPack)
