#include "script/parser/ScriptCharStream.h"

#include "script/parser/Utf8Decoder.h"

namespace WexScript {

ScriptCharStream::ScriptCharStream(std::string_view utf8Text) {
    _data = Utf8Decoder::Decode(utf8Text, &replaced_);
    p = 0;
}

}  // namespace WexScript
