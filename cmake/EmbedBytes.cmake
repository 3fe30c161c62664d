# Writes a C++ source that holds files' bytes as arrays, for a program that must carry them inside
# itself: cmake -DOUT=file.cpp -DNAMES=Name1,Name2 -DFILES=a.png,b.png -P EmbedBytes.cmake
# gives, in namespace lk::embedded, `extern const unsigned char Name1[]` and `Name1Size`.
string(REPLACE "," ";" NAMES "${NAMES}")
string(REPLACE "," ";" FILES "${FILES}")
list(LENGTH NAMES count)
math(EXPR last "${count} - 1")
set(text "// Written by cmake/EmbedBytes.cmake; do not edit.\n#include <cstddef>\n\nnamespace lk::embedded {\n")
foreach(i RANGE ${last})
  list(GET NAMES ${i} name)
  list(GET FILES ${i} path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
  string(APPEND text "extern const unsigned char ${name}[] = {\n${bytes}};\n"
                     "extern const std::size_t ${name}Size = ${size};\n")
endforeach()
string(APPEND text "}  // namespace lk::embedded\n")
file(WRITE "${OUT}.new" "${text}")
file(RENAME "${OUT}.new" "${OUT}")
