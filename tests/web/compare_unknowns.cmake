# Runs the native and the WebAssembly digests of the unknown supernovae and fails unless they
# agree, and unless the native digest of the fixed codes is the one the model's test holds.
execute_process(COMMAND ${NATIVE} OUTPUT_VARIABLE native RESULT_VARIABLE native_result)
execute_process(COMMAND ${NODE} ${WEB} OUTPUT_VARIABLE web RESULT_VARIABLE web_result)
if(NOT native_result EQUAL 0 OR NOT web_result EQUAL 0)
  message(FATAL_ERROR "a digest did not run: native ${native_result}, web ${web_result}")
endif()
if(NOT native MATCHES "^fixed ${EXPECTED}\nmany [0-9a-f]+\n$")
  message(FATAL_ERROR "the native digests are not as expected:\n${native}")
endif()
if(NOT native STREQUAL web)
  message(FATAL_ERROR "the unknown supernovae differ:\nnative:\n${native}\nweb:\n${web}")
endif()
message(STATUS "the unknown supernovae agree: ${native}")
