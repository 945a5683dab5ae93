// framework/foundation/core/zzz_text_graphic.h - setting a UI graphic's text.
//
// Only a plain text element takes a text; any other graphic, or none, is
// left as it is, so callers need not know what a target is.
//
//   ZzzTextGraphic::SetText(m_Label, "Level 3");
#pragma once

#include <sstream>
#include <string_view>

#include "engine/ui/graphic.h"

namespace Veskor::Framework {

class ZzzTextGraphic {
public:
    ZzzTextGraphic() = delete;

    static void SetText(engine::ui::Graphic* _graphic, std::string_view _text);
    // The builder's current contents.
    static void SetText(engine::ui::Graphic* _graphic, const std::ostringstream& _builder);
};

} // namespace Veskor::Framework
