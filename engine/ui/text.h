// engine/ui/text.h - a text in a canvas.
//
// The text is drawn in its rect with the font, size, colour and alignment
// given here; glyph layout is the host's. With supportRichText the host reads
// colour tags ("<color=#ff0000>late</color>") in the text; the text itself is
// kept as given.
//
//   auto* label = go->AddComponent<engine::ui::Text>();
//   label->text = "Play";
//   label->font = engine::LoadFont("bold");
//   label->fontSize = 32;
//   label->alignment = engine::gui::TextAnchor::MiddleCenter;
#pragma once

#include <string>

#include "engine/gui/font.h"
#include "engine/gui/style.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Text : public Graphic {
public:
    std::string text;
    FontRef font;                                          // null: the host's default font
    int fontSize = 14;
    gui::TextAnchor alignment = gui::TextAnchor::UpperLeft;
    bool supportRichText = true;

protected:
    void FillCommand(gui::DrawCommand& command) const override;
};

} // namespace engine::ui
