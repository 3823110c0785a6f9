#include "script/parser/ScriptCharStream.h"

#include "script/parser/Utf8Decoder.h"

namespace WexScript {

ScriptCharStream::ScriptCharStream(std::string_view utf8Text) {
    _data = Utf8Decoder::Decode(utf8Text, &replaced_);
    p = 0;
    for (std::size_t i = _data.size(); i >= 2; --i) {
        if (_data[i - 2] == U'*' && _data[i - 1] == U'/') {
            lastClose_ = static_cast<std::ptrdiff_t>(i - 2);
            break;
        }
    }
}

}  // namespace WexScript
