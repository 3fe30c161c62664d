# Installation into the usual places under the prefix, and a Debian package made by CPack.
include(GNUInstallDirs)

# The day of this release: the date of the manual pages and of the changelog's last entry.
set(LICHTKURVEN_RELEASE_EPOCH 1797379200)  # 2026-12-16 00:00 UTC
set(LICHTKURVEN_APP_ID de.lichtkurven.lichtkurven)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/lichtkurven)

install(TARGETS lichtkurven lichtkurven-render RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/${LICHTKURVEN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/${LICHTKURVEN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${packaging}/icons/lichtkurven-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME lichtkurven.png)
endforeach()
install(FILES ${packaging}/icons/lichtkurven.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Manual pages, written in scdoc markup and turned into compressed troff at build time; the
# changelog is compressed the same way. The English pages go where man looks by default, the
# German ones where it looks for German readers.
find_program(SCDOC scdoc)
find_program(GZIP gzip REQUIRED)
set(generated_docs)
if(SCDOC)
  foreach(language en de)
    if(language STREQUAL "en")
      set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
    else()
      set(man_dir ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    endif()
    foreach(page lichtkurven lichtkurven-render)
      set(source ${packaging}/man/${language}/${page}.1.scd)
      set(output ${PROJECT_BINARY_DIR}/man/${language}/${page}.1.gz)
      add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DSCDOC=${SCDOC} -DGZIP=${GZIP} -DINPUT=${source}
                -DOUTPUT=${output} -DDATE_EPOCH=${LICHTKURVEN_RELEASE_EPOCH} -P
                ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
        DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/ManPage.cmake
        COMMENT "Manual page ${page}(1), ${language}")
      list(APPEND generated_docs ${output})
      install(FILES ${output} DESTINATION ${man_dir})
    endforeach()
  endforeach()
else()
  message(WARNING "scdoc is missing (Debian package scdoc): the manual pages are not built.")
endif()
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND ${GZIP} -9 -n -c ${packaging}/changelog > ${changelog}
                   DEPENDS ${packaging}/changelog
                   COMMENT "Compressed changelog")
list(APPEND generated_docs ${changelog})
add_custom_target(docs ALL DEPENDS ${generated_docs})
install(FILES ${changelog} ${packaging}/copyright DESTINATION ${docdir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lichtkurven)
set(CPACK_PACKAGE_VENDOR "Lichtkurven-Team")
set(CPACK_PACKAGE_CONTACT "Lichtkurven-Team <maintainers@users.noreply.c-seed-8b201845.example>")
# In English, as Debian's package descriptions are; the program itself speaks German and English.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching program: time dilation of distant supernova light curves")
# Debian wants the lines of the long description under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Shows that the light curves of distant Type Ia supernovae are stretched in\n\
time by the factor z+1, and lets the user undo the stretching by hand to\n\
estimate the redshift z. The program speaks German and English. It comes\n\
with lichtkurven-render, which writes the plot as a PNG file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The shared libraries (Qt 6 and what it needs) come from dpkg-shlibdeps; the platform plugins
# and the fonts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
