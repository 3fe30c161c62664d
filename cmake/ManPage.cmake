# Turns one manual page from scdoc markup into troff and compresses it the way Debian wants it
# (gzip -9, no name or time stamp). The page's date is the SOURCE_DATE_EPOCH that a package
# builder sets, or else the release date, so a rebuild gives the same bytes.
# Called with -DSCDOC= -DGZIP= -DINPUT= -DOUTPUT= -DDATE_EPOCH=.
if("$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} ${DATE_EPOCH})
endif()
get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${INPUT} OUTPUT_FILE ${OUTPUT}.troff
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scdoc failed on ${INPUT}")
endif()
execute_process(COMMAND ${GZIP} -9 -n -c ${OUTPUT}.troff OUTPUT_FILE ${OUTPUT}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUTPUT}.troff")
endif()
file(REMOVE ${OUTPUT}.troff)
