// engine/image/pictures.h - the product's own pictures, found by texture name.
//
// Code names textures ("hud/btn_play"); the pixels a host draws for a name
// come from PNG files below the content folder's "pictures". A picture that
// carries words exists once per language, the others once for all:
//
//   content/pictures/de/hud/btn_play.png       the German play button
//   content/pictures/en/hud/btn_play.png       the English one
//   content/pictures/common/hud/sun.png        the sun, in every language
//
// The picture language is set by whoever loads the language's texts (a
// table for "de-de" looks in "de-de", then "de"); every language falls back
// to the common folder. Pictures are decoded once and kept; a file that does
// not decode is logged once ("Pictures: ...") and the name counts as having
// no picture, so a host draws it as it draws any name without one.
//
//   engine::Pictures::SetLanguage("de");
//   if (std::shared_ptr<const engine::Image> picture = engine::Pictures::Find("hud/btn_play")) Draw(*picture);
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/image/image.h"

namespace engine {

class Pictures {
public:
    // --- the language ---------------------------------------------------------------
    // Normalised to lower case with '-' ("de_DE" is "de-de"); "" for the common pictures only.
    static void SetLanguage(std::string_view language);
    [[nodiscard]] static const std::string& Language();

    // --- lookup ---------------------------------------------------------------------
    // The name's picture in the language, else the common one; null when there is none.
    [[nodiscard]] static std::shared_ptr<const Image> Find(std::string_view name);
    // The file Find reads for the name; "" when there is none.
    [[nodiscard]] static std::string PathOf(std::string_view name);
    // The folder of the pictures below the content folder.
    [[nodiscard]] static std::string Folder();
};

} // namespace engine
