# Brings the translation files in assets/translations up to date with the program's texts
# (MODE=update), or fails when they are not (MODE=check): a text of the sources that the files
# lack, or one without its English translation. German is the language of the sources; the
# std-only code marks its texts with LK_TRANSLATE (texts/translate.h), Qt's code with tr() and
# QT_TRANSLATE_NOOP.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DMODE=update|check [-DWORK_DIR=...] -P Translations.cmake
set(kept_dir ${SOURCE_DIR}/assets/translations)
set(languages de en)
if(MODE STREQUAL "check")
  file(REMOVE_RECURSE ${WORK_DIR})
  file(MAKE_DIRECTORY ${WORK_DIR})
  foreach(language ${languages})
    file(COPY ${kept_dir}/lichtkurven_${language}.ts DESTINATION ${WORK_DIR})
  endforeach()
  set(ts_dir ${WORK_DIR})
else()
  set(ts_dir ${kept_dir})
endif()

# The folders whose C++ sources hold texts of the program (the form core's once it is there).
set(text_folders "")
foreach(folder texts model plot form ui assets tools/render web)
  if(EXISTS ${SOURCE_DIR}/${folder})
    list(APPEND text_folders ${SOURCE_DIR}/${folder})
  endif()
endforeach()

foreach(language ${languages})
  execute_process(
    COMMAND ${LUPDATE} -silent -no-obsolete -locations none -I ${SOURCE_DIR} -source-language de
            -target-language ${language} -extensions cpp,h
            -tr-function-alias QT_TRANSLATE_NOOP+=LK_TRANSLATE ${text_folders}
            -ts ${ts_dir}/lichtkurven_${language}.ts
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed for lichtkurven_${language}.ts")
  endif()
endforeach()

if(MODE STREQUAL "check")
  foreach(language ${languages})
    file(READ ${kept_dir}/lichtkurven_${language}.ts kept)
    file(READ ${ts_dir}/lichtkurven_${language}.ts current)
    if(NOT kept STREQUAL current)
      message(FATAL_ERROR "lichtkurven_${language}.ts does not match the texts of the sources; "
                          "build the target update-translations and translate what is new.")
    endif()
  endforeach()
  file(READ ${ts_dir}/lichtkurven_en.ts english)
  if(english MATCHES "type=\"unfinished\"")
    message(FATAL_ERROR "lichtkurven_en.ts has texts without an English translation.")
  endif()
endif()
