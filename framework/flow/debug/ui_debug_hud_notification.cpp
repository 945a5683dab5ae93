/*
 * Writes each received message, with its quoted words coloured, into the text field and restarts a
 * countdown. Update turns that remaining time into the canvas group's alpha, frame by frame.
 */
#include "framework/flow/debug/ui_debug_hud_notification.h"

#include <algorithm>
#include <string_view>

#include "engine/core/time.h"
#include "engine/ui/text.h"

namespace Veskor::Framework {
namespace {

constexpr size_t k_BuilderCapacity = 256;
constexpr std::string_view k_OpenTag = "<color=#8080ffff>";
constexpr std::string_view k_CloseTag = "</color>";

// Scans from the end: an outside quote gets the closing tag before it, an
// inside quote the opening tag after it.
void HighlightQuotes(std::string& _text) {
    bool inside = false;
    // Walking backwards keeps the unvisited indices valid, since an insert moves only text at or
    // after i. In "Missing 'ui'" the quote at 11 gets the closing tag, then the one at 8 gets the
    // opening tag at 9.
    for (size_t i = _text.size(); i-- > 0;) {
        if (_text[i] != '\'') continue;
        if (inside) _text.insert(i + 1, k_OpenTag);
        else _text.insert(i, k_CloseTag);
        inside = !inside;
    }
}

} // namespace

UIDebugHudNotification::UIDebugHudNotification() { m_StringBuilder.reserve(k_BuilderCapacity); }

void UIDebugHudNotification::Awake() {
    if (engine::ui::CanvasGroup* group = m_CanvasGroup) group->alpha = 0.0f;
}

void UIDebugHudNotification::OnEnable() { Message::Subscribe<Dbg::HudLogMessage>(this); }

void UIDebugHudNotification::OnDisable() { Message::Unsubscribe<Dbg::HudLogMessage>(this); }

void UIDebugHudNotification::OnReceiveMessage(Dbg::HudLogMessage _message) {
    m_StringBuilder.clear();
    m_StringBuilder += CompositeFormat::Format(_message.format, _message.args);   // malformed: as it stands
    HighlightQuotes(m_StringBuilder);
    if (engine::ui::Graphic* field = m_TextField) {
        field->color = _message.color;
        if (auto* text = dynamic_cast<engine::ui::Text*>(field)) text->text = m_StringBuilder;
    }
    m_RemainingTime = k_ShowTime;
}

void UIDebugHudNotification::Update() {
    m_RemainingTime -= engine::Time::UnscaledDeltaTime();
    // Full while 3 s down to 1 s are left, then the seconds left are the alpha: 0.25 s gives 0.25.
    // The count runs on below zero, clamped here to 0.
    const float alpha = std::clamp(m_RemainingTime, 0.0f, 1.0f);
    engine::ui::CanvasGroup* group = m_CanvasGroup;
    if (group != nullptr && group->alpha != alpha) group->alpha = alpha;
}

} // namespace Veskor::Framework
