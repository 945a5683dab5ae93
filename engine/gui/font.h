// engine/gui/font.h - fonts as named handles.
//
// There is no glyph rendering here: a font is a name, a size and the set of
// characters asked to be pre-rendered (kept, so tests can read it).
#pragma once

#include <memory>
#include <string>

namespace engine {

struct Font {
    std::string name;
    int size = 16;
    std::u32string preparedCharacters;

    // Adds characters to the pre-rendered set (kept unique, in first-seen order).
    void RequestCharacters(const std::u32string& characters);
};
using FontRef = std::shared_ptr<Font>;

// A named font asset: the same name gives the same font.
[[nodiscard]] FontRef LoadFont(const std::string& name);

} // namespace engine
