// Language-table reader: any bytes either load, are refused, or raise
// LocaTableError - and whatever loads must write a document that reads back
// to the same table.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/text/utf8.h"
#include "shell/loca/loca_table.h"

namespace {

void Require(bool _holds) {
    if (!_holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ZembrantTools::LocaManager table;
    try {
        if (!table.LoadFromText(bytes)) return 0;
    } catch (const ZembrantTools::LocaTableError&) {
        return 0;
    }

    const std::string characters = table.GetUsedCharacterSet();
    Require(engine::utf8::Sanitise(characters) == characters);
    // A "." inside a group name or id is legal XML but makes the key ambiguous.
    for (const std::string& key : table.GetKeys()) {
        if (std::count(key.begin(), key.end(), '.') == 1) Require(table[key].has_value());
    }

    const std::string written = table.SaveToText();
    ZembrantTools::LocaManager reread;
    try {
        Require(reread.LoadFromText(written));
    } catch (const ZembrantTools::LocaTableError&) {
        std::abort();
    }
    Require(reread.CurrentLocale() == table.CurrentLocale());
    Require(reread.GetKeys() == table.GetKeys());
    // The XML reader turns a carriage return into a line feed; all else comes back as it was.
    bool carriageReturns = false;
    for (const std::string& key : table.GetKeys()) {
        const std::optional<std::string> text = table[key];
        if (!text) continue;
        if (text->find('\r') != std::string::npos) carriageReturns = true;
        else Require(reread[key] == text);
    }
    if (!carriageReturns) Require(reread.GetUsedCharacterSet() == table.CollectCharacters());
    return 0;
}
