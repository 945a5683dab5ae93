// framework/foundation/core/zzz_attribute_provider.h - reading attributes back.
//
//   const ClampAttribute* clamp =
//       ZzzAttributeProvider::GetCustomAttribute<ClampAttribute>({typeid(Door), "m_Angle"}, true);
#pragma once

#include <any>

#include "framework/foundation/core/attributes.h"

namespace Veskor::Framework {

class ZzzAttributeProvider {
public:
    ZzzAttributeProvider() = delete;

    // The first attribute of type T declared on the member; with `_inherit` the
    // same member of the base types is searched too, nearest first. Null when none.
    template <class T>
    [[nodiscard]] static const T* GetCustomAttribute(const MemberInfo& _member, bool _inherit) {
        MemberInfo at = _member;
        // A base chain registered in a loop must not hang the lookup.
        for (int depth = 0; depth < k_MaxBaseDepth; ++depth) {
            for (const std::any& attribute : AttributeRegistry::Declared(at)) {
                if (const T* found = std::any_cast<T>(&attribute)) return found;
            }
            if (!_inherit) return nullptr;
            auto base = AttributeRegistry::BaseOf(at.owner);
            if (!base) return nullptr;
            at.owner = *base;
        }
        return nullptr;
    }

private:
    static constexpr int k_MaxBaseDepth = 64;
};

} // namespace Veskor::Framework
