/*
 * Chooses the current fonts once two things are known: the language's characters with its set id,
 * and a live component that carries the font sets. They can arrive in either order, so both Awake
 * and SetLocaChars store their half and run Init only if the other half is there. Init copies the
 * fonts into class-wide state, from which GetFont answers.
 */
#include "shell/fonts/font_manager.h"

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace {

constexpr std::u32string_view kDigits = U"0123456789";

void RequestGlyphs(const engine::FontRef& _font, const std::u32string& _characters) {
    if (_font) _font->RequestCharacters(_characters);
}

} // namespace

FontManager::~FontManager() {
    // Scene objects die with their scene; a later SetLocaChars must not reach a dead component.
    if (instance.get() == this) instance = nullptr;
}

void FontManager::Awake() {
    instance = this;
    if (!locaChars.get().empty()) Init();
}

void FontManager::SetLocaChars(std::string _characters, std::string _fontID) {
    locaChars = std::move(_characters);
    fontID = std::move(_fontID);
    if (instance.get() != nullptr) Init();
}

void FontManager::Init() {
    if (fontID.get().empty()) engine::Log::Error("FontManager Init(): fontID empty!");
    if (instance.get() == nullptr || instance->fontsets.empty()) {
        engine::Log::Error("FontManager Init(): no fontsets!");
        return;
    }
    activeSet = 0;
    // Without a matching id the current fonts stay as they were, null or from an earlier
    // selection; the glyph requests below then go to those, and null ones are skipped.
    for (const FontSet& set : instance->fontsets) {
        if (set.id == fontID.get()) {
            fontStd = set.fontStd;
            fontBold = set.fontBold;
            fontCounter = set.fontCounter;
            break;
        }
    }
    std::u32string text = engine::utf8::ToCodePoints(locaChars.get());
    text += kDigits;
    RequestGlyphs(fontStd, text);
    RequestGlyphs(fontBold, text);
    RequestGlyphs(fontCounter, std::u32string(kDigits));
}

engine::FontRef FontManager::GetFont(FontType _type) {
    switch (_type) {
        case FontType::counter: return fontCounter;
        case FontType::bold: return fontBold;
        default: return fontStd;
    }
}
