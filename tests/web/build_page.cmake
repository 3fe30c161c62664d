# Brings the browser edition's build up to date before the web tests use it, so that they never
# test a page older than its sources; fails, saying what to do, where that build was never set up.
#   cmake -DWEB_BUILD_DIR=... -P build_page.cmake
if(NOT EXISTS ${WEB_BUILD_DIR}/CMakeCache.txt)
  message(FATAL_ERROR "The browser edition is not configured in ${WEB_BUILD_DIR}: run "
                      "`cmake --preset web` in the source folder first (./test.sh does).")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WEB_BUILD_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Building the browser edition in ${WEB_BUILD_DIR} failed.")
endif()
