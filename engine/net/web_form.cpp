/*
 * Collects name and value pairs in order and percent-encodes them into one request body.
 */
#include "engine/net/web_form.h"

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::EncodeComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up do not turn negative and index outside kHex after the
        // shift.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '*' || byte == '-' || byte == '.' ||
                           byte == '_';
        if (plain) {
            out += c;
        } else if (byte == ' ') {
            out += '+';
        } else {
            out += '%';
            // High half first, then the low one: the UTF-8 bytes C3 A9 become "%C3%A9".
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string WebForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : fields_) {
        // `out` is empty only before the first field, since even an empty name and value add "=".
        if (!out.empty()) out += '&';
        out += EncodeComponent(name);
        out += '=';
        out += EncodeComponent(value);
    }
    return out;
}

} // namespace engine
