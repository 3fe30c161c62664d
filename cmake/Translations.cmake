# Fails when the translation files in assets/translations do not match the program's texts: a text
# of the sources that the files lack, or one without its English translation. Runs on copies the
# lupdate that the target update_translations runs on the kept files, and compares.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DSOURCES=<translated_sources.cmake> -DWORK_DIR=...
#         -P Translations.cmake
include(${SOURCES})
set(kept_dir ${SOURCE_DIR}/assets/translations)
set(languages de en)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(language ${languages})
  file(COPY ${kept_dir}/lichtkurven_${language}.ts DESTINATION ${WORK_DIR})
  list(APPEND copies ${WORK_DIR}/lichtkurven_${language}.ts)
endforeach()
execute_process(COMMAND ${LUPDATE} ${lupdate_options} -I ${SOURCE_DIR} ${lupdate_sources}
                        -ts ${copies} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed")
endif()
foreach(language ${languages})
  file(READ ${kept_dir}/lichtkurven_${language}.ts kept)
  file(READ ${WORK_DIR}/lichtkurven_${language}.ts current)
  if(NOT kept STREQUAL current)
    message(FATAL_ERROR "lichtkurven_${language}.ts does not match the texts of the sources; "
                        "build the target update_translations and translate what is new.")
  endif()
endforeach()
file(READ ${WORK_DIR}/lichtkurven_en.ts english)
if(english MATCHES "type=\"unfinished\"")
  message(FATAL_ERROR "lichtkurven_en.ts has texts without an English translation.")
endif()
