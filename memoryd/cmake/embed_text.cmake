# Writes a C++ source that holds a text file as data, with a function that returns it:
#   cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DFUNCTION=<name> -P embed_text.cmake
# The function is `std::string_view <name>()` in namespace memoryd.
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Some 16 bytes to a line keeps the generated file readable to tools that read lines.
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n    " bytes "${bytes}")
get_filename_component(source "${INPUT}" NAME)
file(WRITE "${OUTPUT}.part"
  "// Made at build time from ${source}; edit that file instead.\n"
  "#include <string_view>\n\n"
  "namespace memoryd {\n"
  "namespace {\n\n"
  "constexpr unsigned char kText[] = {\n    ${bytes}};\n\n"
  "}  // namespace\n\n"
  "std::string_view ${FUNCTION}() {\n"
  "    return {reinterpret_cast<const char*>(kText), sizeof kText};\n"
  "}\n\n"
  "}  // namespace memoryd\n")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
