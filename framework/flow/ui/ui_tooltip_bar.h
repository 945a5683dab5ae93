// framework/flow/ui/ui_tooltip_bar.h - the bar that shows a tooltip text and the key-help buttons.
//
// The screen manager feeds it: the tooltip of the selected control, the
// key-help buttons of the active screen, and whether it shows at all. A
// language or platform change makes the texts under it read their localised
// strings again (their text reactions receive "OnBeforeScreenEnter").
//
//   auto* bar = barObject->AddComponent<UITooltipBar>();
//   bar->m_Tooltip = tooltipText;
//   bar->m_Animator = barObject->AddComponent<engine::Animator>();   // states "FadeIn", "FadeOut"
//   bar->m_ButtonOK = okHint;
//   manager->m_Tooltip = bar;
#pragma once

#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"
#include "framework/flow/ui/keyhelp_button_mask.h"
#include "framework/foundation/messages/framework_messages.h"

namespace Veskor::Framework {

class UITooltipBar : public engine::Component,
                     public IMessageReceiver<LanguageChangedMessage>,
                     public IMessageReceiver<PlatformChangedMessage> {
public:
    // Only a plain text graphic takes the text.
    void SetTooltip(std::string_view _text);
    // OK shows with bit OK, Back with bit Back, Navigate with bit Move.
    void SetKeyhelp(KeyhelpButtonMask _keyHelp);
    // Showing activates the bar when needed; both play the fade state. Hiding
    // leaves the bar active.
    void SetVisible(bool _visible);
    // The tooltip and the buttons re-read their localised texts.
    void Refresh();

    // engine hooks
    void OnEnable() override;    // subscribes, clears the tooltip, refreshes
    void OnDisable() override;   // unsubscribes
    void OnReceiveMessage(LanguageChangedMessage) override { Refresh(); }
    void OnReceiveMessage(PlatformChangedMessage) override { Refresh(); }

    // scene settings
    engine::Ref<engine::ui::Graphic> m_Tooltip;
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::Object> m_ButtonOK;
    engine::Ref<engine::Object> m_ButtonBack;
    engine::Ref<engine::Object> m_ButtonNavigate;
};

} // namespace Veskor::Framework
