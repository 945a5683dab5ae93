/*
 * Lets a shortcut press a button as if it were submitted, provided a raycast at the button's
 * centre reaches it. Update detects the shortcut, SendButtonMessage does the raycast and queues
 * the button with the manager, and the manager's LateUpdate submits one button from the queue.
 * Waiting until then lets shortcuts triggered in the same frame compete. The time of the last
 * submit is shared, so one submit holds back every shortcut for k_PressDelay.
 */
#include "framework/flow/ui/ui_button_shortcut.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/foundation/core/manager_instance.h"

namespace Veskor::Framework {
namespace {

// Real time keeps the delay running while game time is paused or slowed.
float Now() { return static_cast<float>(engine::Time::RealtimeSinceStartup()); }

bool PressAllowed(float _lastExecuteTime) { return Now() - _lastExecuteTime >= UIButtonShortcut::k_PressDelay; }

} // namespace

// --- the shortcut --------------------------------------------------------------------

void UIButtonShortcut::Update() {
    if (!PressAllowed(s_LastExecuteTime)) return;
    if (m_ShortcutId && m_ShortcutId->IsTriggered()) SendButtonMessage();
}

void UIButtonShortcut::SendButtonMessage() {
    engine::ui::Button* target = m_Button.Get();
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    if (target == nullptr || !target->IsActiveAndEnabled() || !target->IsInteractable() || system == nullptr) return;
    const auto* rect = target->GetComponent<engine::ui::RectTransform>();
    if (rect == nullptr) return;
    s_CornerCache = rect->WorldCorners();
    // Corners 0 and 2 must be diagonal for this to be the centre: (10, 20) and (110, 60) give (60,
    // 40).
    const glm::vec3 centre = (s_CornerCache.get()[0] + s_CornerCache.get()[2]) * 0.5f;

    std::shared_ptr<engine::ui::PointerEventData>& data = s_PointerEventDataCache.get();
    if (!data) data = std::make_shared<engine::ui::PointerEventData>(system);
    data->button = engine::ui::PointerEventData::InputButton::Left;
    data->position = {centre.x, centre.y};
    std::vector<engine::ui::RaycastResult>& hits = s_RaycastCache.get();
    // The list is shared and reused between calls, so hits of an earlier raycast have to go first.
    hits.clear();
    system->RaycastAll(*data, hits);

    const engine::Object& own = target->GetObject();
    // Hits are taken in the order the raycast lists them. Reaching the button itself queues it,
    // while an active raycast target outside the button counts as covering it and ends the search.
    // The button's own children, such as a label, are passed over. If the button is never hit,
    // nothing is queued.
    for (const engine::ui::RaycastResult& hit : hits) {
        engine::Object* object = hit.object.Get();
        if (object == nullptr) continue;
        if (object == &own) {
            UIButtonShortcutManager::instance()->Add(object);
            return;
        }
        const auto* graphic = object->GetComponent<engine::ui::Graphic>();
        const bool partOfButton = object->GetTransform().IsChildOf(own.GetTransform());
        if (graphic != nullptr && graphic->IsActiveAndEnabled() && graphic->raycastTarget && !partOfButton) return;
    }
}

// These caches serve all shortcuts, so destroying one empties them for the others too; the next
// press builds the event data anew.
void UIButtonShortcut::OnDestroy() {
    s_RaycastCache.get().clear();
    s_PointerEventDataCache = nullptr;
}

// --- the manager ---------------------------------------------------------------------

UIButtonShortcut::UIButtonShortcutManager::UIButtonShortcutManager() { s_Instance = this; }

UIButtonShortcut::UIButtonShortcutManager::~UIButtonShortcutManager() {
    // Only the registered manager clears the reference, so destroying an older one leaves its
    // successor in place.
    if (s_Instance.get().Get() == this) s_Instance = nullptr;
}

UIButtonShortcut::UIButtonShortcutManager* UIButtonShortcut::UIButtonShortcutManager::instance() {
    return FindOrCreateManager(s_Instance, "Zzz_UIButtonShortcutManager");
}

void UIButtonShortcut::UIButtonShortcutManager::Add(engine::Object* _button) {
    // Two shortcuts for the same button in one frame make a single candidate.
    const bool queued = std::any_of(m_Buttons.begin(), m_Buttons.end(),
                                    [_button](const engine::Ref<engine::Object>& _b) { return _b.Get() == _button; });
    if (!queued) m_Buttons.emplace_back(_button);
}

void UIButtonShortcut::UIButtonShortcutManager::LateUpdate() {
    if (m_Buttons.empty()) return;
    engine::ui::EventSystem* system = engine::ui::EventSystem::Current();
    // Returning here keeps the queue, so the buttons wait until an event system exists.
    if (system == nullptr) return;
    if (PressAllowed(s_LastExecuteTime)) {
        std::vector<engine::Object*> candidates;
        for (const engine::Ref<engine::Object>& button : m_Buttons) candidates.push_back(button.Get());
        engine::Object* chosen = nullptr;
        if (const FilterObjects& filter = filterObjects.get()) chosen = filter(candidates);
        // Without a filter, or when it picks nothing, the button queued first wins.
        if (chosen == nullptr) chosen = candidates.front();
        engine::ui::BaseEventData data(system);
        engine::ui::Execute<engine::ui::ISubmitHandler>(chosen, data);
        s_LastExecuteTime = Now();
    }
    // Buttons that were not chosen, or came within the delay, are dropped rather than submitted
    // later.
    m_Buttons.clear();
}

} // namespace Veskor::Framework
