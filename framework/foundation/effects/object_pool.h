// framework/foundation/effects/object_pool.h - a general-purpose object pool for any code.
//
// A static facade over one pool component on a scene object "Zzz_ObjectPool",
// made on first use and not kept across scene loads.
//
//   engine::Object* crate = ObjectPool::TryAcquire(crateTemplate);
//   ...
//   ObjectPool::Return(crate);
#pragma once

#include "engine/core/reset.h"
#include "framework/foundation/effects/abstract_object_pool.h"

namespace Veskor::Framework {

class ObjectPool {
public:
    ObjectPool() = delete;

    class ObjectPoolInternal : public AbstractObjectPool {
    public:
        ObjectPoolInternal();
        void Awake() override { AbstractObjectPool::Awake(); }
    };

    [[nodiscard]] static ObjectPoolInternal* instance();
    // Null for a null template or when the limit is reached.
    [[nodiscard]] static engine::Object* TryAcquire(engine::Object* _template);
    static void Return(engine::Object* _clone);
    static void CreatePool(engine::Object* _template, int _desiredCount);
    static void LimitPool(engine::Object* _template, int _maxCount);

private:
    static inline engine::ClassStatic<engine::Ref<ObjectPoolInternal>> s_Instance{};
};

} // namespace Veskor::Framework
