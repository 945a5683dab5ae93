// The engine's text codec on any bytes: whatever it gives is valid UTF-8, the
// fast validity check agrees with the decoder, and the three ways through the
// code points (sanitising, decoding and encoding, walking) give one text.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/text_encoding.h"
#include "engine/text/utf8.h"

namespace {

void Require(bool _holds) {
    if (!_holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace utf8 = engine::utf8;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string clean = utf8::Sanitise(text);
    Require(utf8::IsValid(clean));
    Require(utf8::Sanitise(clean) == clean);
    Require(utf8::IsValid(text) == (clean == text));   // a replaced sequence is never EF BF BD itself
    Require(utf8::FromCodePoints(utf8::ToCodePoints(text)) == clean);
    std::string walked;
    for (const char32_t c : utf8::CodePoints(text)) utf8::Append(walked, c);
    Require(walked == clean);

    const std::span<const uint8_t> bytes(data, size);
    for (const engine::TextEncoding encoding :
         {engine::TextEncoding::Ascii, engine::TextEncoding::Utf8, engine::TextEncoding::Utf16Le,
          engine::TextEncoding::Utf16Be, engine::TextEncoding::Utf32Le, engine::TextEncoding::Utf32Be}) {
        Require(utf8::IsValid(engine::ToUtf8(bytes, encoding)));
        Require(utf8::IsValid(engine::DecodeText(bytes, encoding)));
    }
    return 0;
}
