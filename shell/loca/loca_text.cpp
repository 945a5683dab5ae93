/*
 * Resolves an id and a font type into optional values and writes those present into the text
 * component on the same object. The two are decided separately, so either can stay untouched.
 */
#include "shell/loca/loca_text.h"

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "shell/fonts/font_manager.h"
#include "shell/loca/loca_manager.h"

std::optional<std::string> LocaText::LocalisedText() const {
    if (id.empty()) return std::nullopt;
    return LocaManager::GetString(id);
}

std::optional<engine::FontRef> LocaText::LocalisedFont() const {
    if (fontType == FontType::undef) return std::nullopt;
    return FontManager::GetFont(fontType);
}

void LocaText::Awake() {
    auto* element = GetComponent<engine::ui::Text>();
    if (element == nullptr) {
        engine::Log::Error("LocaText: no text component found in " + Name());
        return;
    }
    if (std::optional<std::string> text = LocalisedText()) element->text = *text;
    if (std::optional<engine::FontRef> font = LocalisedFont()) element->font = *font;
    // Done even when neither value was present.
    SetEnabled(false);
}
