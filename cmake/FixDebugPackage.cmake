# Run by CPack after it has made the packages (CPACK_POST_BUILD_SCRIPTS). CMake 3.25 writes the
# md5sums of the debug symbol package (.ddeb) with the paths of its staging folder instead of the
# paths inside the package; this writes them as dpkg expects. It also gives the package its
# documentation (the copyright and the changelog) and packs the .ddeb again.
find_program(DPKG_DEB dpkg-deb)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.ddeb$" OR NOT DPKG_DEB)
    continue()
  endif()
  set(tree ${CPACK_TOPLEVEL_DIRECTORY}/ddeb-fix)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${DPKG_DEB} -R ${package} ${tree} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not unpack ${package}")
  endif()
  file(STRINGS ${tree}/DEBIAN/md5sums lines)
  set(fixed "")
  foreach(line IN LISTS lines)
    # "<sum>  /…/_CPack_Packages/…-dbgsym/usr/lib/debug/…" becomes "<sum>  usr/lib/debug/…".
    string(REGEX REPLACE "^([0-9a-f]+)  .*/(usr/lib/debug/.*)$" "\\1  \\2" line "${line}")
    string(APPEND fixed "${line}\n")
  endforeach()
  # As Debian's debug packages do: the documentation folder is a link to that of the package
  # whose symbols it carries, on which it depends in the same version.
  file(MAKE_DIRECTORY ${tree}/usr/share/doc)
  file(CREATE_LINK lichtkurven ${tree}/usr/share/doc/lichtkurven-dbgsym SYMBOLIC)
  file(WRITE ${tree}/DEBIAN/md5sums "${fixed}")
  execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zxz -b ${tree} ${package}
                  OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not pack ${package} again")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()
