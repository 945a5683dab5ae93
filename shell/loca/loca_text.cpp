#include "shell/loca/loca_text.h"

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
