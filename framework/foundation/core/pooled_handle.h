// framework/foundation/core/pooled_handle.h - a value naming up to three pooled instances.
//
// The base of the sound and effect handles. A manager numbers its handles
// from 1 (0 is the empty handle) and each instance it hands out carries the id
// of the handle that owns it, -1 once returned. A slot is live while its
// instance exists and still carries the handle's id; every operation skips
// the other slots, so a handle goes stale when its instances are recycled.
// TInstance offers id() and SetHandleId(int32_t).
//
//   handle.ForEachLive([](SoundInstance& _voice) { _voice.setScriptingVolume(0.5f); });
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/handle.h"

namespace Veskor::Framework {

template <class TInstance>
struct PooledHandle {
    static constexpr int32_t k_MaxInstances = 3;

    int32_t m_Id = 0;                        // 0: the empty handle
    int32_t m_Count = 0;                     // instances added, 0..3
    engine::Ref<TInstance> m_E0, m_E1, m_E2, m_E3;   // m_E3 is read like the others, never filled

    // The live instance of a slot 0..3; false for the empty handle, a bad index or a stale slot.
    bool TryGetInstance(int _index, TInstance*& _instance) const {
        _instance = _index >= 0 && _index <= 3 ? Live(_index) : nullptr;
        return _instance != nullptr;
    }

    // Stores an instance, which takes the handle's id; false when three are
    // held already, else whether there is still room.
    bool AddInstance(TInstance* _instance) {
        if (m_Count >= k_MaxInstances) return false;
        engine::Ref<TInstance>* slots[] = {&m_E0, &m_E1, &m_E2};
        *slots[m_Count] = _instance;
        ++m_Count;
        if (_instance != nullptr) _instance->SetHandleId(m_Id);
        return m_Count < k_MaxInstances;
    }

    template <class F> void ForEachLive(F&& _f) const {
        for (int i = 0; i < m_Count; ++i) {
            if (TInstance* instance = Live(i)) _f(*instance);
        }
    }

    template <class P> [[nodiscard]] bool AnyLive(P&& _test) const {
        for (int i = 0; i < m_Count; ++i) {
            if (TInstance* instance = Live(i); instance != nullptr && _test(*instance)) return true;
        }
        return false;
    }

    friend bool operator==(const PooledHandle&, const PooledHandle&) = default;

protected:
    [[nodiscard]] TInstance* Live(int _index) const {
        if (m_Id == 0 || _index < 0 || _index >= std::min(m_Count, 4)) return nullptr;
        const engine::Ref<TInstance>* slots[] = {&m_E0, &m_E1, &m_E2, &m_E3};
        TInstance* instance = slots[_index]->Get();
        return instance != nullptr && instance->id() == m_Id ? instance : nullptr;
    }
};

} // namespace Veskor::Framework
