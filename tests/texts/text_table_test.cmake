# The reader of cmake/TextTable.cmake on small translation files: what it writes into the table,
# and what it refuses with the reason.
#   cmake -DLCONVERT=... -DSOURCE_DIR=... -DWORK_DIR=... -P text_table_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

set(failures 0)
set(case_number 0)

# expect(messages MATCH|REFUSE regex): a file with the given <context> elements; the table it
# gives must match the expression, or the reader must refuse it with a message that matches.
function(expect contexts kind expected)
  math(EXPR number "${case_number} + 1")
  set(case_number ${number} PARENT_SCOPE)
  set(ts ${WORK_DIR}/case${number}_en.ts)
  file(WRITE ${ts} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                   "<TS version=\"2.1\" language=\"en\" sourcelanguage=\"de\">\n${contexts}</TS>\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DLCONVERT=${LCONVERT} -DTS=${ts}
                          -DOUTPUT=${WORK_DIR}/case${number}.inc
                          -P ${SOURCE_DIR}/cmake/TextTable.cmake
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  if(kind STREQUAL "MATCH")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "case ${number}: refused, expected a table: ${output}")
    else()
      file(READ ${WORK_DIR}/case${number}.inc table)
      if(NOT table MATCHES "${expected}")
        message(SEND_ERROR "case ${number}: the table\n${table}\ndoes not match ${expected}")
      endif()
    endif()
  elseif(result EQUAL 0)
    message(SEND_ERROR "case ${number}: read, expected it refused for ${expected}")
  elseif(NOT output MATCHES "${expected}")
    message(SEND_ERROR "case ${number}: refused as ${output}, expected ${expected}")
  endif()
endfunction()

function(message_xml out source translation)
  set(${out} "<message><source>${source}</source><translation${translation}</translation></message>"
      PARENT_SCOPE)
endfunction()

# Texts with the characters that C++, the catalogue and the reader's own lists treat specially,
# and lines: they reach the table as C++ literals of the same text.
message_xml(special "a; [b] \\ &quot;c&quot; { } #x%1" ">A; [B] \\ &quot;C&quot; { } #X%1")
message_xml(lines "Zeile 1\nZeile 2" ">Line 1\nLine 2")
expect("<context><name>lk::Test</name>${special}${lines}</context>\n" MATCH
       "\\{\"lk::Test\",\n \"a; \\[b\\] \\\\\\\\ \\\\\"c\\\\\" { } #x%1\",\n \"A; \\[B\\] \\\\\\\\ \\\\\"C\\\\\" { } #X%1\"},\n\\{\"lk::Test\",\n \"\" \"Zeile 1\\\\n\" \"Zeile 2\",\n \"\" \"Line 1\\\\n\" \"Line 2\"},\n$")

# Unfinished translations count, as Qt's lrelease counts them; untranslated and vanished texts
# stay German, so they are not in the table.
message_xml(unfinished "eins" " type=\"unfinished\">one")
message_xml(untranslated "zwei" " type=\"unfinished\">")
message_xml(vanished "drei" " type=\"vanished\">three")
expect("<context><name>A</name>${unfinished}${untranslated}${vanished}</context>\n" MATCH
       "^// 1 texts [^\n]*\n\\{\"A\",\n \"eins\",\n \"one\"},\n$")

# What the table cannot hold.
message_xml(plain "vier" ">four")
string(CONCAT plural "<message numerus=\"yes\"><source>%n Tage</source><translation>"
       "<numerusform>%n day</numerusform><numerusform>%n days</numerusform></translation></message>")
expect("<context><name>lk::Test</name>${plural}</context>\n" REFUSE "plural forms")
string(CONCAT commented "<message><source>fünf</source><comment>Zahl</comment>"
       "<translation>five</translation></message>")
expect("<context><name>lk::Test</name>${commented}</context>\n" REFUSE
       "disambiguating comment \\(Zahl\\)")
expect("<context><name>a|b</name>${plain}</context>\n" REFUSE "is not a C\\+\\+ name")
expect("<context><name>lk::Test</name>${untranslated}</context>\n" REFUSE "no translated text")
expect("<context><name>lk::Test</name><message><source>sechs</source></context>\n" REFUSE
       "lconvert could not read")
