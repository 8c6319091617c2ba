# The program looks for its assets in ../share/corvantis/assets from its own folder, so the tree can be moved whole.
install(TARGETS corvantis DESTINATION bin)
install(DIRECTORY ${ASSETS_DIR} DESTINATION share/corvantis PATTERN ".*" EXCLUDE)
install(FILES ${ASSETS_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME corvantis.png)
install(FILES packaging/corvantis.desktop DESTINATION share/applications)
install(FILES packaging/corvantis.6 DESTINATION share/man/man6)
install(FILES README.md DESTINATION share/doc/corvantis)
# The font travels with the game and the music is played on the soundfont, so their licences go along.
foreach(package fonts-vollkorn fluidr3mono-gm-soundfont)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/corvantis RENAME ${package}.copyright OPTIONAL)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME corvantis)
set(CPACK_PACKAGE_CONTACT "The Corvantis developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Idle economy and conquest of four realms")
set(CPACK_PACKAGE_DESCRIPTION "Build an economy that keeps earning while the game is closed, train an army,\nand take the provinces of four realms in duels.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the scan of shared libraries does not see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")
include(CPack)
