// hud/gui/popup_info.h - the scene-set records of the HUD's popups: one per
// popup, and one per element drawn inside it.
//
// The HUD's popup code gives the fields their meaning: it builds `pos` at
// start from size, offset, anchor, fadeDirection and fadeSpeed, computes each
// element's rect, and queues, shows and closes the popups.
//
//   PopupInfo& levelUp = popups[i];
//   levelUp.Show(true);                   // slides in from levelUp.fadeDirection
//   levelUp.pos.Update();                 // every frame
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio.h"
#include "engine/core/rect.h"
#include "engine/gui/style.h"
#include "game/core/vocabulary.h"
#include "hud/gui/ui_pos.h"

// One element drawn inside a popup.
struct PopupStyleInfo {
    std::string hint;                                  // a note for the scene author; not read
    engine::gui::GuiStyle style;                       // normal look
    engine::gui::GuiStyle altStyle;                    // alternative look
    engine::gui::TextAnchor anchor = engine::gui::TextAnchor::UpperLeft;
    engine::Rect rect;                                 // place inside the popup, computed by the HUD
};

// One HUD popup.
struct PopupInfo {
    std::string id;                                    // a name for the scene author
    PopupType type = PopupType::undef;
    glm::vec2 size{0.0f};                              // virtual units; negative: the full scaled screen
    engine::gui::RectOffset offset;                    // distance from the screen edges
    engine::gui::TextAnchor anchor = engine::gui::TextAnchor::MiddleCenter;   // where it rests
    Direction fadeDirection = Direction::alpha;        // where it comes from
    float fadeSpeed = 2.0f;                            // progress per second
    float alphaBg = 0.7f;                              // opacity of the dimming picture behind it
    std::vector<PopupStyleInfo> styles;                // its elements, in the order of its type
    UIpos pos;                                         // built by the HUD at start
    std::vector<std::string> strings;                  // stored when queued; nothing reads it
    std::function<void(bool)> showFunction;            // true when queued, false once slid out
    engine::AudioClipRef sound;                        // played when shown

    // true: slide in. false does nothing: the HUD switches the target off itself.
    void Show(bool _show);
};
