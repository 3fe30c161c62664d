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
option(LICHTKURVEN_MANUAL_PAGES "Build and install the manual pages (needs scdoc)" ON)
find_program(GZIP gzip REQUIRED)
set(generated_docs)
if(LICHTKURVEN_MANUAL_PAGES)
  find_program(SCDOC scdoc)
  if(NOT SCDOC)
    message(FATAL_ERROR
      "scdoc is missing: it turns the manual pages into troff. Install it (Debian package "
      "scdoc), or configure with -DLICHTKURVEN_MANUAL_PAGES=OFF to build without manual pages.")
  endif()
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
endif()
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND ${GZIP} -9 -n -c ${packaging}/changelog > ${changelog}
                   DEPENDS ${packaging}/changelog
                   COMMENT "Compressed changelog")
list(APPEND generated_docs ${changelog})
add_custom_target(docs ALL DEPENDS ${generated_docs})
install(FILES ${changelog} ${packaging}/copyright DESTINATION ${docdir})
# The teacher's guide, which the window's "Für Lehrkräfte…" opens from here.
install(FILES ${PROJECT_SOURCE_DIR}/docs/teachers-guide.de.html
              ${PROJECT_SOURCE_DIR}/docs/teachers-guide.en.html DESTINATION ${docdir})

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
# The programs go into the package stripped, their debugging information into a second package,
# lichtkurven-dbgsym (a .ddeb beside the .deb), as Debian keeps it. A RelWithDebInfo build gives
# that package the full information; a Release build the line tables (cmake/ProjectOptions.cmake).
# Its copyright and changelog are those of the program's package (cmake/FixDebugPackage.cmake).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/FixDebugPackage.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The shared libraries (Qt 6 and what it needs) come from dpkg-shlibdeps; the platform plugins
# and the fonts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core, fonts-dejavu-extra")
# The toolkit's own German texts (the scroll bars' context menu, the edit box's menu); without
# them the program runs with those few texts in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# The architectures whose long double passes the precision check (cmake/ExtendedPrecision.cmake):
# the x87 80-bit format on amd64 and i386, IEEE binary128 on arm64, mips64el, riscv64, s390x and
# loong64. Left out: armel, armhf and mipsel, whose long double is a plain double, and ppc64el,
# whose long double is IBM's double-double by default. A package is made only for these.
set(LICHTKURVEN_DEBIAN_ARCHITECTURES amd64 i386 arm64 mips64el riscv64 s390x loong64)
find_program(DPKG dpkg)
if(DPKG)
  execute_process(COMMAND ${DPKG} --print-architecture OUTPUT_VARIABLE architecture
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT architecture IN_LIST LICHTKURVEN_DEBIAN_ARCHITECTURES)
    message(WARNING "No Debian package on ${architecture}: the package is made only for "
                    "${LICHTKURVEN_DEBIAN_ARCHITECTURES}.")
    return()
  endif()
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${architecture})
endif()
include(CPack)
