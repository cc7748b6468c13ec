# `cmake --install` and the Debian package. The program finds its shipped data in
# <prefix>/share/quorvane beside <prefix>/bin and its modules in <prefix>/lib/quorvane; those
# files stay read-only. What it writes goes to each user's own data folder: agree.dat, seeded
# from the shipped copy, and the problems recorded there (the shipped good.dat is read as it is).
set(quorvane_share ${CMAKE_INSTALL_DATADIR}/quorvane)

install(TARGETS quorvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS quorvane_sound_module quorvane_results_module
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quorvane)
install(FILES ${QUORVANE_APP_DIR}/angle2.dat ${QUORVANE_APP_DIR}/good.dat
              ${QUORVANE_APP_DIR}/license.txt ${CMAKE_SOURCE_DIR}/data/agree.dat
        DESTINATION ${quorvane_share})
# The terms' courtesy translations, beside the English text that binds.
install(FILES ${QUORVANE_APP_DIR}/license.de.txt ${QUORVANE_APP_DIR}/license.es.txt
              ${QUORVANE_APP_DIR}/license.fr.txt ${QUORVANE_APP_DIR}/license.pt_BR.txt
              ${QUORVANE_APP_DIR}/license.ar.txt
        DESTINATION ${quorvane_share})
# The captions, English and translated (narration/<lang>/), with the translations' clips beside
# their captions.
install(DIRECTORY ${QUORVANE_APP_DIR}/narration DESTINATION ${quorvane_share})
# The English clips. The clips are spoken at build time; without espeak-ng there are none and the
# lessons are silent.
install(DIRECTORY ${QUORVANE_APP_DIR}/ DESTINATION ${quorvane_share}
        FILES_MATCHING PATTERN "*.wav" PATTERN "narration" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/quorvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/artwork/quorvane-icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps RENAME quorvane.png)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/example.tolvenbrook.Quorvane.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/example.tolvenbrook.Quorvane.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/example.tolvenbrook.Quorvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR "Tolvenbrook")
set(CPACK_PACKAGE_CONTACT "Tolvenbrook <support@tolvenbrook.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Narrated lessons and self tests on adding vectors")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quorvane)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUORVANE_MAKER_URL})
# The program's own catalogues are compiled into it; Qt's, for its standard dialogs, come from
# qt6-translations-l10n.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.2), libqt6gui6 (>= 6.2), libqt6widgets6 (>= 6.2), libqt6multimedia6 (>= 6.2), libqt6network6 (>= 6.2), libqt6sql6 (>= 6.2), libqt6sql6-sqlite (>= 6.2), libqt6charts6 (>= 6.2), libopengl0, libglx0, qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")
include(CPack)
