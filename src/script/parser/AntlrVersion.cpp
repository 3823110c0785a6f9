#include "script/parser/AntlrVersion.h"

namespace WexScript {

const char* AntlrVersion::Generator() { return SORVELO_ANTLR_TOOL_VERSION; }
const char* AntlrVersion::Runtime() { return SORVELO_ANTLR_RUNTIME_VERSION; }

}  // namespace WexScript
