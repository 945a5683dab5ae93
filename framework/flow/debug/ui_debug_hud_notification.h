// framework/flow/debug/ui_debug_hud_notification.h - shows the last HUD notification for a few seconds.
//
// Place it in a scene with a canvas group and a text field. While enabled it
// receives Dbg::HudLogMessage (Dbg::HudLog, Dbg::HudError): the text field
// takes the formatted text and the message's colour, and the canvas group
// shows it fully for 2 s and fades it out over the third second of real
// time. A newer message replaces the text and colour at once and restarts
// the 3 s. Words in single quotes are highlighted with rich-text colour
// tags, the quotes keeping the message colour:
//
//   "Missing 'ui'"  ->  "Missing '<color=#8080ffff>ui</color>'"
//
// The quotes pair from the right, so with an odd number the leftmost one
// gets a closing tag and no opening tag. A text field that is not a plain
// engine::ui::Text only takes the colour.
//
//   auto* hud = go->AddComponent<UIDebugHudNotification>();   // in a scene builder
//   hud->m_CanvasGroup = go->AddComponent<engine::ui::CanvasGroup>();
//   hud->m_TextField = label;
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/flow/debug/dbg.h"

namespace Veskor::Framework {

class UIDebugHudNotification : public engine::Component, public IMessageReceiver<Dbg::HudLogMessage> {
public:
    static constexpr float k_ShowTime = 3.0f;   // seconds; the last one fades

    UIDebugHudNotification();

    // engine hooks
    void Awake() override;       // hides the canvas group
    void OnEnable() override;    // subscribes to HUD messages
    void OnDisable() override;   // unsubscribes
    void Update() override;      // counts down and fades

    void OnReceiveMessage(Dbg::HudLogMessage _message) override;

    engine::Ref<engine::ui::CanvasGroup> m_CanvasGroup;   // scene setting: its alpha shows and hides
    engine::Ref<engine::ui::Graphic> m_TextField;         // scene setting: shows the text

private:
    float m_RemainingTime = 0.0f;
    std::string m_StringBuilder;
};

} // namespace Veskor::Framework
