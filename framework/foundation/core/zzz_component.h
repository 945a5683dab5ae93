// framework/foundation/core/zzz_component.h - searching components up the hierarchy.
//
//   Screen* screen = ZzzComponent::GetComponentInParent<Screen>(this, false);
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Veskor::Framework {

class ZzzComponent {
public:
    ZzzComponent() = delete;

    // The first T on the component's own object, then on each parent in turn;
    // without `_includeInactive` a level whose object is inactive in the
    // hierarchy is passed over. Null for a null component or when none is found.
    template <class T>
    [[nodiscard]] static T* GetComponentInParent(const engine::Component* _component, bool _includeInactive) {
        if (!_component) return nullptr;
        for (const engine::Transform* at = &_component->GetTransform(); at != nullptr; at = at->Parent()) {
            const engine::Object& object = at->GetObject();
            if (_includeInactive || object.ActiveInHierarchy()) {
                if (T* found = object.GetComponent<T>()) return found;
            }
        }
        return nullptr;
    }
};

} // namespace Veskor::Framework
