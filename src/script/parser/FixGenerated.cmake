# Post-processes one generated file: cmake -DIN=<raw> -DOUT=<final> -P FixGenerated.cmake
#
# - The token NULL becomes the C++ identifier NULL_: a bare NULL collides with
#   the C macro. Only identifiers change; the quoted vocabulary entries (the
#   symbolic name "NULL" and the rule name) stay as they are.
# - The byte-order-mark token's literal name is the twelve characters
#   \u00EF\u00BB\u00BF as the grammar writes them; the generator copies them into
#   a C++ string, where \u would be decoded, so the backslashes are escaped.
# - Each decision asks for the parser's simulator with a dynamic cast, which
#   costs a type-name comparison per decision; the parser installs its
#   simulator itself (a ParserATNSimulator always), so a static cast does.
file(READ ${IN} _text)
string(REGEX REPLACE "([^A-Za-z0-9_\"])NULL([^A-Za-z0-9_\"])" "\\1NULL_\\2" _text "${_text}")
string(REPLACE "'\\u00EF\\u00BB\\u00BF'" "'\\\\u00EF\\\\u00BB\\\\u00BF'" _text "${_text}")
string(REPLACE "getInterpreter<atn::ParserATNSimulator>()" "static_cast<atn::ParserATNSimulator*>(_interpreter)"
       _text "${_text}")
file(WRITE ${OUT}.tmp "${_text}")
file(RENAME ${OUT}.tmp ${OUT})
