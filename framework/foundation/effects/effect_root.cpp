/*
 * Sorts the modules into one call list per step in Awake, then drives those lists from a state
 * machine that Update advances by the frame time. The two Enter functions set the timer and the
 * state before they run the modules, so a module that asks the root during its step already sees
 * the new phase. Disabling the root puts it back to None, the only state from which it can be
 * played.
 */
#include "framework/foundation/effects/effect_root.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/foundation/effects/effect_manager.h"

namespace Veskor::Framework {
namespace {

using CallOrder = EffectModule::CallOrder;

constexpr size_t k_ScratchCapacity = 16;

// Counts parent steps up to the root: 0 for a module on the root itself, 1 on a direct child. The
// walk also ends at a missing parent or after k_MaxDepth steps.
int DepthBelow(const engine::Transform& _from, const engine::Transform& _root) {
    int depth = 0;
    for (const engine::Transform* t = &_from; t != nullptr && t != &_root && depth < EffectRoot::k_MaxDepth;
         t = t->Parent()) {
        ++depth;
    }
    return depth;
}

} // namespace

void EffectRoot::Awake() {
    // These lists are static and shared by all roots, so whatever an earlier Awake left in them
    // has to be cleared first.
    auto& cache = s_InitializeCache.get();
    std::vector<ModuleEntry>* lists[] = {&s_PlayOrderCache.get(), &s_StopOrderCache.get(), &s_UpdateOrderCache.get(),
                                         &s_LateUpdateOrderCache.get()};
    cache.clear();
    cache.reserve(k_ScratchCapacity);
    for (auto* list : lists) {
        list->clear();
        list->reserve(k_ScratchCapacity);
    }
    for (EffectModule* module : GetObject().GetComponentsInChildren<EffectModule>()) {
        module->setEffectRoot(this);
        cache.push_back(module);
    }

    // Modules are set up from the back of the list. Each is popped before its InitializeEffect
    // runs, so remainingModules names only those still waiting.
    while (!cache.empty()) {
        EffectModule* module = cache.back();
        cache.pop_back();
        module->setEffectRoot(this);
        m_Modules.emplace_back(module);
        EffectModule::InitializeArgs args;
        args.remainingModules = &cache;
        module->InitializeEffect(args);
        const int64_t depth = DepthBelow(module->GetTransform(), GetTransform());
        const CallOrder orders[] = {args.playOrder, args.stopOrder, args.updateOrder, args.lateUpdateOrder};
        for (size_t step = 0; step < 4; ++step) {
            if (orders[step] == CallOrder::None) continue;
            // Depth outweighs order: an order value of 10 two levels down gives 2010. While order
            // values lie less than 1000 apart, a shallower module runs before a deeper one.
            lists[step]->push_back({module, static_cast<int64_t>(orders[step]) + depth * k_DepthWeight});
        }
    }

    Calls* arrays[] = {&m_PlayCalls, &m_StopCalls, &m_UpdateCalls, &m_LateUpdateCalls};
    for (size_t step = 0; step < 4; ++step) {
        // Modules with equal keys keep the order in which they were set up, because the sort is
        // stable.
        std::stable_sort(lists[step]->begin(), lists[step]->end());
        arrays[step]->clear();
        for (const ModuleEntry& entry : *lists[step]) arrays[step]->emplace_back(entry.module);
    }
}

void EffectRoot::Run(const Calls& _calls, void (EffectModule::*_step)()) {
    for (const engine::Ref<EffectModule>& ref : _calls) {
        if (EffectModule* module = ref.Get()) (module->*_step)();
    }
}

void EffectRoot::EnterPlaying() {
    // Infinity less a frame time is still infinity, so a looping effect never runs out in Update
    // and needs StopEffect to reach its stop phase.
    m_RemainingDuration = m_Loop ? std::numeric_limits<float>::infinity() : m_Duration;
    m_State = EffectState::Playing;
    Run(m_PlayCalls, &EffectModule::PlayEffect);
}

void EffectRoot::EnterStopping() {
    m_RemainingDuration = m_StopDuration;
    m_State = EffectState::Stopping;
    Run(m_StopCalls, &EffectModule::StopEffect);
}

void EffectRoot::PlayEffect() {
    if (m_State != EffectState::None) return;
    const float delay = m_PlayDelay.Random();
    if (delay > 0.0f) {
        m_RemainingDuration = delay;
        m_State = EffectState::PlayDelay;
        return;
    }
    EnterPlaying();
}

void EffectRoot::StopEffect() {
    if (m_State == EffectState::Playing) {
        EnterStopping();
    } else if (m_State == EffectState::PlayDelay) {
        // The play calls have not run during the delay, so the stop calls are skipped too.
        m_State = EffectState::Done;
    }
}

void EffectRoot::Update() {
    if (m_State == EffectState::None) return;
    if (m_State == EffectState::Done) {
        EffectManager::Return(this);
        return;
    }
    m_RemainingDuration -= engine::Time::DeltaTime();
    // Each phase tests its own time: a phase entered in this update starts full.
    if (m_State == EffectState::PlayDelay) {
        if (m_RemainingDuration > 0.0f) return;
        EnterPlaying();
    }
    // A phase without length ends in the update that tests it: if the delay runs out and both
    // durations are 0, the play and stop calls run back to back and no update call is made.
    if (m_State == EffectState::Playing && m_RemainingDuration <= 0.0f) EnterStopping();
    if (m_State == EffectState::Stopping && m_RemainingDuration <= 0.0f) {
        m_RemainingDuration = 0.0f;
        m_State = EffectState::Done;
        return;
    }
    if (m_State == EffectState::Playing || m_State == EffectState::Stopping) Run(m_UpdateCalls, &EffectModule::UpdateEffect);
}

void EffectRoot::LateUpdate() {
    if (m_State == EffectState::Playing || m_State == EffectState::Stopping) {
        Run(m_LateUpdateCalls, &EffectModule::LateUpdateEffect);
    }
}

void EffectRoot::ResetEffect() {
    m_RemainingDuration = 0.0f;
    m_State = EffectState::None;
    m_Id = -1;
    // Uses the full module list, as a module with no call order for any step still needs its
    // reset.
    for (const engine::Ref<EffectModule>& ref : m_Modules) {
        if (EffectModule* module = ref.Get()) module->ResetEffect();
    }
}

void EffectRoot::OnDisable() { ResetEffect(); }

void EffectRoot::OnDestroy() {
    // Drops the raw module pointers, which would otherwise outlive the destroyed modules in the
    // static lists.
    s_InitializeCache.get().clear();
    s_PlayOrderCache.get().clear();
    s_StopOrderCache.get().clear();
    s_UpdateOrderCache.get().clear();
    s_LateUpdateOrderCache.get().clear();
}

} // namespace Veskor::Framework
