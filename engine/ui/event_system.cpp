/*
 * Keeps the selected object, gathers ray cast hits from the casters and runs one input module per
 * frame. Update refreshes the modules, settles which one is active, then lets it process; switches
 * go through ChangeModule, which pairs deactivation with activation. Selection changes send their
 * events synchronously, so handlers run inside the call and a flag turns nested changes away.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/base_input_module.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic_raycaster.h"

namespace engine::ui {

EventSystem::EventSystem() { all_.Add(this); }

EventSystem::~EventSystem() { all_.Remove(this); }

EventSystem* EventSystem::Current() {
    for (EventSystem* system : all_.InCreationOrder()) {
        const Object& o = system->GetObject();
        if (!o.IsDestroyed() && o.ActiveInHierarchy()) return system;
    }
    return nullptr;
}

BaseInputModule* EventSystem::CurrentInputModule() const { return module_.Get(); }

void EventSystem::SetSelectedGameObject(Object* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(Object* selected, BaseEventData& data) {
    if (selecting_) {
        Log::Error("EventSystem: selecting " + (selected != nullptr ? selected->Name() : std::string("nothing")) +
                   " while a selection change is running");
        return;
    }
    // Selecting the current object again, or null when nothing is selected, sends no events.
    if (selected == selected_.Get()) return;
    selecting_ = true;
    Object* previous = selected_.Get();
    // Deselect handlers still see the old object as the selection; select handlers already see the
    // new one.
    Execute<IDeselectHandler>(previous, data);
    selected_ = selected;
    Execute<ISelectHandler>(selected, data);
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    for (GraphicRaycaster* caster : GraphicRaycaster::All()) {
        if (caster->IsActiveAndEnabled()) caster->Raycast(data, results);
    }
    // Sorting order outranks depth: (order 0, depth 7), (1, 2), (0, 3) become (1, 2), (0, 7), (0,
    // 3). Full ties keep the casters' creation order.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* module = module_.Get();
    return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::Update() {
    // Only the current event system drives input; a second one waits its turn.
    if (Current() != this) return;
    std::vector<BaseInputModule*> modules;
    for (BaseInputModule* m : GetObject().GetComponents<BaseInputModule>()) {
        if (m->IsActiveAndEnabled()) modules.push_back(m);
    }
    for (BaseInputModule* m : modules) m->UpdateModule();

    BaseInputModule* active = module_.Get();
    // Dropping a disabled module first lets the fallback below replace it in this same frame.
    if (active != nullptr && !active->IsActiveAndEnabled()) {
        ChangeModule(nullptr);
        active = nullptr;
    }
    // Component order is the priority. When no module asks to activate, the running one stays,
    // even if an earlier one is supported.
    for (BaseInputModule* m : modules) {
        if (m->IsModuleSupported() && m->ShouldActivateModule()) {
            ChangeModule(m);
            break;
        }
    }
    if (module_.Get() == nullptr) {
        for (BaseInputModule* m : modules) {
            if (m->IsModuleSupported()) {
                ChangeModule(m);
                break;
            }
        }
    }
    // A module processes in the frame it takes over, so the press that woke it counts.
    if (BaseInputModule* current = module_.Get()) current->Process();
}

void EventSystem::OnDisable() {
    ChangeModule(nullptr);
}

void EventSystem::ChangeModule(BaseInputModule* module) {
    BaseInputModule* previous = module_.Get();
    // Update may pick the running module every frame; this return keeps it from being restarted.
    if (previous == module) return;
    if (previous != nullptr) previous->DeactivateModule();
    module_ = module;
    if (module != nullptr) module->ActivateModule();
}

} // namespace engine::ui
