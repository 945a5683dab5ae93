// framework/foundation/core/manager_instance.h - the one live instance of a manager component.
//
// Framework managers are static facades over one component. Their accessor
// keeps the instance the component recorded when it was made; when there is
// none (or it is being destroyed) it looks in the loaded scenes, and failing
// that makes a scene object of the given name ("Zzz_" + the manager's name)
// carrying a new one, not kept across scene loads.
//
//   static inline engine::ClassStatic<engine::Ref<PoolInternal>> s_Instance{};
//   PoolInternal* pool = FindOrCreateManager(s_Instance, "Zzz_ObjectPool");
#pragma once

#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/reset.h"
#include "engine/core/world.h"

namespace Veskor::Framework {

template <class T>
T* FindOrCreateManager(engine::ClassStatic<engine::Ref<T>>& _instance, std::string_view _objectName) {
    if (T* existing = _instance.get().Get(); existing != nullptr && !existing->IsDestroyed()) return existing;
    if (T* found = engine::FindObjectOfType<T>()) {
        _instance = found;
        return found;
    }
    T* made = engine::CreateObject(std::string(_objectName))->template AddComponent<T>();
    _instance = made;
    return made;
}

} // namespace Veskor::Framework
