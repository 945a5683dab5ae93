// The forgiving XML-to-table parser on any text: it always gives a root, and
// path walks over the result find only what is there.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "shell/xml/xml_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::SetEcho(false), true);
    (void)quiet;
    engine::Log::Clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const XMLNode root = XMLParser::Parse(text);
    // Walk the first few levels of whatever came out, by the paths a caller would use.
    for (const auto& [key, value] : root.Entries()) {
        (void)root.GetValue(key);
        (void)root.GetNode(key + ">0");
        (void)root.GetValue(key + ">0>_text");
        if (const XMLNode* first = root.GetNode(key + ">0")) {
            for (const auto& [inner, innerValue] : first->Entries()) {
                (void)first->GetNodeList(inner);
                (void)first->GetValue(inner + ">0>@id");
            }
        }
    }
    // The path text itself comes from the input too.
    (void)root.GetValue(std::string(text.substr(0, 64)));
    return 0;
}
