// shell/fonts/font_manager.h - the per-language font set.
//
// Each language names the font set that holds its characters (the FONT text
// of its language table). The localisation set-up hands the font manager that
// id and the characters the texts use; the font manager picks the set with that
// id, makes its three fonts current and asks for their glyphs to be
// pre-rendered. Everything that draws text asks GetFont for a FontType.
//
// FontManager is a component of the park scene (its `fontsets` are scene
// data); the current fonts and the inputs are class-wide and survive scene
// loads.
//
//   FontManager::SetLocaChars(table.GetUsedCharacterSet(), LocaManager::GetString("FONT"));
//   ... the park scene's FontManager is created and selects its set ...
//   engine::FontRef bold = FontManager::GetFont(FontType::bold);   // null until a set matched
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset.h"
#include "engine/gui/font.h"
#include "shell/fonts/font_type.h"

// One language's fonts, named by the id its language table's FONT text gives.
struct FontSet {
    std::string id;
    engine::FontRef fontStd;
    engine::FontRef fontBold;
    engine::FontRef fontCounter;
};

class FontManager : public engine::Component {
public:
    // scene settings
    std::vector<FontSet> fontsets;

    // class-wide state, readable by all (reset by engine::ResetWorld)
    static inline engine::ClassStatic<FontManager*> instance{nullptr};   // the live component, if any
    static inline engine::ClassStatic<engine::FontRef> fontStd{};          // current fonts; null until a set matched
    static inline engine::ClassStatic<engine::FontRef> fontBold{};
    static inline engine::ClassStatic<engine::FontRef> fontCounter{};
    static inline engine::ClassStatic<std::string> locaChars{};            // the language's characters (UTF-8)
    static inline engine::ClassStatic<std::string> fontID{};               // the wanted set's id
    static inline engine::ClassStatic<int> activeSet{0};

    ~FontManager() override;

    // Becomes the instance; selects the set when the characters are known already.
    void Awake() override;

    // Stores the language's characters and set id; selects at once when a font manager exists.
    static void SetLocaChars(std::string _characters, std::string _fontID);
    // Selects the set named by fontID from the instance's fontsets and pre-renders its glyphs.
    static void Init();
    // counter -> fontCounter, bold -> fontBold, anything else -> fontStd.
    [[nodiscard]] static engine::FontRef GetFont(FontType _type);
};
