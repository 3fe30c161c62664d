# Fails when a C++ source of the project differs from what clang-format makes of it. Prints a line
# starting with "SKIPPED:" when no clang-format of the major version STYLE_VERSION is installed.
if(NOT CLANG_FORMAT OR NOT EXISTS "${CLANG_FORMAT}")
  message("SKIPPED: clang-format is not installed.")
  return()
endif()
execute_process(COMMAND ${CLANG_FORMAT} --version OUTPUT_VARIABLE version_text)
if(NOT version_text MATCHES "version ([0-9]+)\\.")
  message("SKIPPED: cannot tell the version of ${CLANG_FORMAT}: ${version_text}")
  return()
endif()
if(NOT CMAKE_MATCH_1 EQUAL STYLE_VERSION)
  message("SKIPPED: the style is written for clang-format ${STYLE_VERSION}; "
          "${CLANG_FORMAT} is version ${CMAKE_MATCH_1}, which lays out some code differently.")
  return()
endif()
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/texts/*.cpp ${SOURCE_DIR}/texts/*.h ${SOURCE_DIR}/form/*.cpp ${SOURCE_DIR}/form/*.h
     ${SOURCE_DIR}/model/*.cpp ${SOURCE_DIR}/model/*.h ${SOURCE_DIR}/plot/*.cpp ${SOURCE_DIR}/plot/*.h
     ${SOURCE_DIR}/assets/*.cpp ${SOURCE_DIR}/assets/*.h ${SOURCE_DIR}/ui/*.cpp ${SOURCE_DIR}/ui/*.h
     ${SOURCE_DIR}/web/*.cpp ${SOURCE_DIR}/web/*.h ${SOURCE_DIR}/tests/*.cpp ${SOURCE_DIR}/tests/*.h
     ${SOURCE_DIR}/tools/*.cpp ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/bench/*.cpp ${SOURCE_DIR}/bench/*.h)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Some sources are not formatted; run clang-format -i on them.")
endif()
