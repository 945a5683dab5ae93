// framework/foundation/effects/abstract_object_pool.h - pools of inactive clones per template.
//
// A pool component keeps, per template object (engine/core/template_object.h),
// the idle clones it made, parented under its own object and inactive. Acquire
// hands out the last idle clone, growing the pool two clones at a time up to
// the template's limit (an ObjectPoolLimit on the template, else no limit);
// Return takes a clone back. The clone comes back inactive: the caller places,
// activates and uses it. With the developer switch "-PoolingEnabled" off
// (default: on in players, off in editors) every Acquire makes a fresh,
// untracked clone and every Return destroys it.
//
//   engine::Object* splash = engine::LoadTemplate("fx/splash");
//   engine::Object* one = pool->Acquire(splash);   // null: the limit is reached
//   if (one) { one->GetTransform().SetPosition(p); one->SetActive(true); }
//   pool->Return(one);
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Veskor::Framework {

class AbstractObjectPool : public engine::Component {
public:
    // The pool of one template.
    struct PoolEntry {
        engine::Ref<engine::Object> templateObject;
        std::vector<uint64_t> free;          // ids of the idle clones; the last is handed out first
        int32_t limit = INT_MAX;             // clones this template may have
        int32_t totalCount = 0;              // clones made so far, in use or idle
    };
    struct InstanceEntry {
        engine::Ref<engine::Object> instance;
        PoolEntry* pool = nullptr;
        int32_t used = 0;                    // times handed out
    };

    static constexpr int k_GrowStep = 2;

    // --- pools -------------------------------------------------------------------------
    // The entry of a template, made on first use (taking the template's ObjectPoolLimit).
    PoolEntry& GetOrCreatePool(engine::Object* _template);
    // Pooling on: makes clones until at least _desiredCount exist (limit permitting).
    void CreatePool(engine::Object* _template, int _desiredCount);
    // Pooling on: raises the template's limit to _maxCount; never lowers it.
    void LimitPool(engine::Object* _template, int _maxCount);
    [[nodiscard]] bool poolingEnabled() const { return m_Enabled; }

    // --- clones --------------------------------------------------------------------------
    [[nodiscard]] engine::Object* Acquire(engine::Object* _template);
    // Ignores null, clones already idle and objects this pool did not make.
    void Return(engine::Object* _clone);

    // The creation step: reads the pooling switch.
    void Awake() override;

protected:
    void GrowPool(PoolEntry& _pool, int _count);

    std::unordered_map<uint64_t, std::unique_ptr<PoolEntry>> m_Pools;
    std::unordered_map<uint64_t, InstanceEntry> m_Instances;
    bool m_Enabled = true;
};

// The object-id key of the pools' maps.
[[nodiscard]] uint64_t PoolKey(const engine::Object* _object);

} // namespace Veskor::Framework
