// shell/loca/loca_text.h - a retained-UI text element's localised text and font.
//
// Placed beside a text element (engine::ui::Text), it says which text id and
// which font the element shows; both are resolved through the localisation
// and font managers. An empty id keeps the element's text, FontType::undef
// its font. It applies both once, when it is created, then disables itself;
// set id and fontType in the scene builder, before the batch wakes it.
//
//   LocaText* loca = label->AddComponent<LocaText>();
//   loca->id = "Menu.PLAY";
//   loca->fontType = FontType::bold;
//   std::optional<std::string> text = loca->LocalisedText();   // "Spielen"
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/gui/font.h"
#include "shell/fonts/font_type.h"

class LocaText : public engine::Component {
public:
    std::string id;                        // text id; empty: keep the element's text
    FontType fontType = FontType::undef;   // undef: keep the element's font

    // Puts the localised text and font into the element and disables itself;
    // without an element it logs an error and stays as it is.
    void Awake() override;

    // The text the element gets, or nothing when it keeps its own.
    [[nodiscard]] std::optional<std::string> LocalisedText() const;
    // The font the element gets, or nothing when it keeps its own.
    [[nodiscard]] std::optional<engine::FontRef> LocalisedFont() const;
};
