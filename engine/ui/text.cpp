/*
 * Fills a text draw command from the component's fields, taking the text colour from the tint
 * already in the command.
 */
#include "engine/ui/text.h"

namespace engine::ui {

void Text::FillCommand(gui::DrawCommand& command) const {
    command.kind = gui::CommandKind::UiText;
    command.text = text;
    command.textColor = command.tint;
    command.font = font != nullptr ? font->name : std::string{};
    command.fontSize = fontSize;
    command.alignment = alignment;
    command.wordWrap = true;
}

} // namespace engine::ui
