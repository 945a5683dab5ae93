/*
 * Decodes bytes through the engine's codec, passing ASCII as the encoding for unmarked data.
 */
#include "framework/foundation/platform/unicode_utility.h"

#include "engine/text/text_encoding.h"

namespace Veskor::Framework {

std::string UnicodeUtility::GetString(std::span<const uint8_t> _data) {
    return engine::DecodeText(_data, engine::TextEncoding::Ascii);
}

} // namespace Veskor::Framework
