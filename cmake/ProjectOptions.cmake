# The compiler options of the project's own targets, in the interface library lk_project_options:
# warnings on, no fused multiply-add, and the sanitizers where asked for. Targets of the toolkit,
# GoogleTest and the like are left as they come. Warnings are errors only where
# CMAKE_COMPILE_WARNING_AS_ERROR asks for it, in the developer and CI presets, so that a newer
# compiler's new warning never stops a user's build.
add_library(lk_project_options INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(
    lk_project_options
    INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast -Wnon-virtual-dtor
              # Results are specified operation by operation; never fuse a multiply and an add.
              -ffp-contract=off)
endif()
# The native programs built as Debian builds its packages: C library calls checked for overflows
# where the compiler can see the sizes, the stack guarded, relocations resolved and made read-only
# at start. An optimised build also keeps line tables, which the debug symbol package carries.
# Left out under the sanitizers (which replace the checked calls) and in WebAssembly.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT EMSCRIPTEN AND NOT LICHTKURVEN_SANITIZE)
  target_compile_options(lk_project_options INTERFACE -fstack-protector-strong
                                                      $<$<CONFIG:Release>:-g1>)
  # A build that brings its own level (dpkg-buildflags) keeps it.
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    target_compile_definitions(lk_project_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  endif()
  target_link_options(lk_project_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
if(LICHTKURVEN_SANITIZE)
  target_compile_options(lk_project_options INTERFACE -fsanitize=address,undefined
                                                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(lk_project_options INTERFACE -fsanitize=address,undefined)
endif()

# Gives lk_project_options to every target that the folders of this project define (libraries and
# programs, a new folder's included), so that no folder has to ask for them. Called once at the
# end of the top-level CMakeLists.txt.
function(lk_use_project_options)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        target_link_libraries(${target} PRIVATE lk_project_options)
      endif()
    endforeach()
  endwhile()
endfunction()
