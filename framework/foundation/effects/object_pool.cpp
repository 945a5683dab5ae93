/*
 * Passes static calls on to a single pool component and filters out null objects before they reach
 * it.
 */
#include "framework/foundation/effects/object_pool.h"

#include "framework/foundation/core/manager_instance.h"

namespace Veskor::Framework {

// The component registers itself on construction, which is how the facade finds it later.
ObjectPool::ObjectPoolInternal::ObjectPoolInternal() { s_Instance = this; }

ObjectPool::ObjectPoolInternal* ObjectPool::instance() { return FindOrCreateManager(s_Instance, "Zzz_ObjectPool"); }

engine::Object* ObjectPool::TryAcquire(engine::Object* _template) {
    return _template != nullptr ? instance()->Acquire(_template) : nullptr;
}

void ObjectPool::Return(engine::Object* _clone) {
    if (_clone == nullptr) return;
    // Looks up the pool without creating one, so a clone returned after the pool is gone does not
    // bring up a new pool object.
    if (ObjectPoolInternal* pool = s_Instance.get().Get()) pool->Return(_clone);
}

void ObjectPool::CreatePool(engine::Object* _template, int _desiredCount) {
    if (_template != nullptr) instance()->CreatePool(_template, _desiredCount);
}

void ObjectPool::LimitPool(engine::Object* _template, int _maxCount) {
    if (_template != nullptr) instance()->LimitPool(_template, _maxCount);
}

} // namespace Veskor::Framework
