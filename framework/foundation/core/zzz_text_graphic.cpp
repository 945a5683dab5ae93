/*
 * Writes text into a graphic if a dynamic cast shows it to be a Text; null or another kind fails
 * the cast and nothing happens.
 */
#include "framework/foundation/core/zzz_text_graphic.h"

#include "engine/ui/text.h"

namespace Veskor::Framework {

void ZzzTextGraphic::SetText(engine::ui::Graphic* _graphic, std::string_view _text) {
    if (auto* text = dynamic_cast<engine::ui::Text*>(_graphic)) text->text = std::string(_text);
}

void ZzzTextGraphic::SetText(engine::ui::Graphic* _graphic, const std::ostringstream& _builder) {
    SetText(_graphic, _builder.str());
}

} // namespace Veskor::Framework
