# The toolchain of the web preset: finds the installed emscripten and uses its own toolchain file.
# Looked for in this order: EMSCRIPTEN_ROOT in the environment, an emsdk named by EMSDK, and what
# `em-config EMSCRIPTEN_ROOT` answers (Debian's emscripten package, or any emcc on PATH).
if(NOT LK_EMSCRIPTEN_ROOT)
  if(DEFINED ENV{EMSCRIPTEN_ROOT})
    set(LK_EMSCRIPTEN_ROOT $ENV{EMSCRIPTEN_ROOT})
  elseif(DEFINED ENV{EMSDK} AND EXISTS $ENV{EMSDK}/upstream/emscripten)
    set(LK_EMSCRIPTEN_ROOT $ENV{EMSDK}/upstream/emscripten)
  else()
    find_program(LK_EM_CONFIG em-config)
    if(LK_EM_CONFIG)
      execute_process(COMMAND ${LK_EM_CONFIG} EMSCRIPTEN_ROOT OUTPUT_VARIABLE LK_EMSCRIPTEN_ROOT
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
  set(LK_EMSCRIPTEN_ROOT "${LK_EMSCRIPTEN_ROOT}" CACHE PATH "The emscripten installation")
  # The checks of the configure run in projects of their own; they take the root along.
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LK_EMSCRIPTEN_ROOT)
endif()
set(platform_file ${LK_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)
if(NOT EXISTS "${platform_file}")
  message(FATAL_ERROR "No emscripten found (looked at EMSCRIPTEN_ROOT, EMSDK and em-config): "
                      "install it (Debian package emscripten) or set EMSCRIPTEN_ROOT.")
endif()
include(${platform_file})
