# Installation into the usual places under the prefix, and a Debian package made by CPack.
include(GNUInstallDirs)

install(TARGETS lichtkurven lichtkurven-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lichtkurven.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/lichtkurven-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME lichtkurven.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/lichtkurven.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lichtkurven)
set(CPACK_PACKAGE_VENDOR "Lichtkurven-Team")
set(CPACK_PACKAGE_CONTACT "Lichtkurven-Team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Lehrprogramm: Zeitdehnung der Lichtkurven ferner Supernovae")
set(CPACK_PACKAGE_DESCRIPTION
    "Zeigt, dass die Lichtkurven ferner Supernovae vom Typ Ia um den Faktor z+1 gedehnt sind, und\n\
lässt die Dehnung von Hand rückgängig machen, um die Rotverschiebung z zu schätzen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lichtkurven-Team")
# The shared libraries (Qt 6 and what it needs) come from dpkg-shlibdeps; the platform plugins
# and the fonts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
