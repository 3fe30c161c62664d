# lk_export_headers(target): gives a library an include root of its own that holds only its own
# headers, linked from its source folder into ${PROJECT_BINARY_DIR}/include/<target>/<folder>/, and
# makes that root the library's only include directory. Whatever links the library finds its
# headers as "<folder>/name.h"; a library finds no header of a library that it does not link, so a
# lower layer cannot include a higher one's. A new header joins the root at the next build.
function(lk_export_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
