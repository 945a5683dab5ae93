/*
 * Keeps clones for reuse in two maps: template key to pool, and clone key to an instance entry
 * that points back to its pool. Acquire takes a key off the pool's free list, growing the pool
 * when the list is empty; Return looks the clone up and puts its key back. Awake sets the switch
 * between pooling and plain clone-and-destroy, so it belongs before the first Acquire.
 */
#include "framework/foundation/effects/abstract_object_pool.h"

#include <algorithm>

#include "engine/core/template_object.h"
#include "engine/core/world.h"
#include "framework/foundation/effects/object_pool_limit.h"
#include "framework/foundation/platform/commandline.h"
#include "framework/foundation/platform/platform_utility.h"

namespace Veskor::Framework {

uint64_t PoolKey(const engine::Object* _object) {
    const engine::InstanceId id = _object->Id();
    // Slot 2 with generation 5 gives 0x200000005; the same slot under another generation gives a
    // different key.
    return (static_cast<uint64_t>(id.slot) << 32) | id.generation;
}

void AbstractObjectPool::Awake() {
    const HostPlatform platform = PlatformUtility::GetPlatform();
    const bool editor = platform == HostPlatform::MacEditor || platform == HostPlatform::WindowsEditor ||
                        platform == HostPlatform::LinuxEditor;
    m_Enabled = Commandline::GetBool("-PoolingEnabled", !editor);
}

AbstractObjectPool::PoolEntry& AbstractObjectPool::GetOrCreatePool(engine::Object* _template) {
    auto& slot = m_Pools[PoolKey(_template)];
    if (!slot) {
        // The entry has its own heap allocation, so the raw pointers kept in m_Instances stay
        // valid when m_Pools rehashes.
        slot = std::make_unique<PoolEntry>();
        slot->templateObject = _template;
        if (const auto* limit = _template->GetComponent<ObjectPoolLimit>()) slot->limit = limit->maxCount();
    }
    return *slot;
}

void AbstractObjectPool::CreatePool(engine::Object* _template, int _desiredCount) {
    if (!m_Enabled || _template == nullptr) return;
    PoolEntry& pool = GetOrCreatePool(_template);
    // With 3 clones made and 5 wanted, 2 are added; with 5 made and 3 wanted, the -2 becomes 0.
    GrowPool(pool, std::max(0, _desiredCount - pool.totalCount));
}

void AbstractObjectPool::LimitPool(engine::Object* _template, int _maxCount) {
    if (!m_Enabled || _template == nullptr) return;
    PoolEntry& pool = GetOrCreatePool(_template);
    // A pool whose template has no ObjectPoolLimit already stands at INT_MAX, so nothing changes
    // there.
    pool.limit = std::max(pool.limit, _maxCount);
}

void AbstractObjectPool::GrowPool(PoolEntry& _pool, int _count) {
    engine::Object* source = _pool.templateObject.Get();
    if (source == nullptr) return;
    // Clones in use count too: with a limit of 5 and 4 made, a step of two adds just one.
    for (; _count > 0 && _pool.totalCount < _pool.limit; --_count) {
        engine::Object* clone = engine::Clone(*source, &GetTransform());
        if (clone == nullptr) return;
        clone->SetActive(false);
        const uint64_t key = PoolKey(clone);
        _pool.free.push_back(key);
        ++_pool.totalCount;
        m_Instances[key] = InstanceEntry{clone, &_pool, 0};
    }
}

engine::Object* AbstractObjectPool::Acquire(engine::Object* _template) {
    if (_template == nullptr) return nullptr;
    if (!m_Enabled) {
        engine::Object* clone = engine::Clone(*_template, &GetTransform());
        if (clone != nullptr) clone->SetActive(false);
        return clone;
    }
    PoolEntry& pool = GetOrCreatePool(_template);
    if (pool.free.empty()) GrowPool(pool, k_GrowStep);
    // Still empty after growing means that the limit is reached or that cloning failed.
    if (pool.free.empty()) return nullptr;
    const uint64_t key = pool.free.back();
    pool.free.pop_back();
    auto it = m_Instances.find(key);
    if (it == m_Instances.end()) return nullptr;
    ++it->second.used;
    return it->second.instance.Get();
}

void AbstractObjectPool::Return(engine::Object* _clone) {
    if (_clone == nullptr) return;
    // Clones made with pooling off were not entered in m_Instances, so the lookup below could not
    // find them.
    if (!m_Enabled) {
        engine::Destroy(_clone);
        return;
    }
    const uint64_t key = PoolKey(_clone);
    auto it = m_Instances.find(key);
    if (it == m_Instances.end()) return;
    PoolEntry& pool = *it->second.pool;
    // A second entry for the same key would let two Acquire calls hand out one clone to two users.
    if (std::find(pool.free.begin(), pool.free.end(), key) != pool.free.end()) return;
    _clone->SetActive(false);
    _clone->GetTransform().SetParent(&GetTransform(), false);
    pool.free.push_back(key);
}

} // namespace Veskor::Framework
