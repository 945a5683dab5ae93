/*
 * Turns the bar's inputs into changes on its scene objects: text on the tooltip graphic, active
 * flags on the buttons and an animator state for the bar. Missing objects are skipped, so a bar
 * may lack buttons or an animator.
 */
#include "framework/flow/ui/ui_tooltip_bar.h"

#include "engine/core/object.h"
#include "framework/flow/ui/ui_event_method_names.h"
#include "framework/foundation/core/zzz_text_graphic.h"

namespace Veskor::Framework {
namespace {

void ShowWhen(engine::Object* _button, bool _shown) {
    if (_button != nullptr) _button->SetActive(_shown);
}

void RefreshTexts(engine::Object* _root) {
    if (_root != nullptr) _root->BroadcastMessage(UIEventMethodNames::k_OnBeforeScreenEnter);
}

} // namespace

void UITooltipBar::SetTooltip(std::string_view _text) { ZzzTextGraphic::SetText(m_Tooltip.Get(), _text); }

void UITooltipBar::SetKeyhelp(KeyhelpButtonMask _keyHelp) {
    ShowWhen(m_ButtonOK, HasFlag(_keyHelp, KeyhelpButtonMask::OK));
    ShowWhen(m_ButtonBack, HasFlag(_keyHelp, KeyhelpButtonMask::Back));
    ShowWhen(m_ButtonNavigate, HasFlag(_keyHelp, KeyhelpButtonMask::Move));
}

void UITooltipBar::SetVisible(bool _visible) {
    // Activation comes before Play so that the fade-in starts on an active object. It also brings
    // OnEnable, which blanks the tooltip, so a text set on an inactive bar does not last.
    if (_visible && !GetObject().ActiveSelf()) GetObject().SetActive(true);
    if (engine::Animator* animator = m_Animator.Get()) animator->Play(_visible ? "FadeIn" : "FadeOut");
}

void UITooltipBar::Refresh() {
    if (engine::ui::Graphic* tooltip = m_Tooltip.Get()) RefreshTexts(&tooltip->GetObject());
    RefreshTexts(m_ButtonOK);
    RefreshTexts(m_ButtonBack);
    RefreshTexts(m_ButtonNavigate);
}

void UITooltipBar::OnEnable() {
    Message::Subscribe<LanguageChangedMessage>(this);
    Message::Subscribe<PlatformChangedMessage>(this);
    // Blanked before the refresh; the other way round would wipe a text that a reaction on the
    // tooltip had just written.
    SetTooltip("");
    Refresh();
}

void UITooltipBar::OnDisable() {
    Message::Unsubscribe<LanguageChangedMessage>(this);
    Message::Unsubscribe<PlatformChangedMessage>(this);
}

} // namespace Veskor::Framework
