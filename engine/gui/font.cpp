/*
 * Keeps one shared Font per name in a process-wide map that the registered reset callback empties,
 * and merges requested characters into a font's prepared set without repeats.
 */
#include "engine/gui/font.h"

#include <map>
#include <unordered_set>

#include "engine/core/reset.h"

namespace engine {
namespace {

std::map<std::string, FontRef>& Fonts() {
    static std::map<std::string, FontRef> fonts;
    return fonts;
}

const bool kRegistered = [] {
    RegisterReset([] { Fonts().clear(); });
    return true;
}();

} // namespace

void Font::RequestCharacters(const std::u32string& characters) {
    // Character sets of a whole language run to thousands of characters.
    std::unordered_set<char32_t> known(preparedCharacters.begin(), preparedCharacters.end());
    for (char32_t c : characters) {
        if (known.insert(c).second) preparedCharacters.push_back(c);
    }
}

FontRef LoadFont(const std::string& name) {
    (void)kRegistered;
    // operator[] inserts a null entry for a new name; the reference lets the code below fill that
    // same map slot.
    FontRef& font = Fonts()[name];
    if (!font) {
        font = std::make_shared<Font>();
        font->name = name;
    }
    return font;
}

} // namespace engine
