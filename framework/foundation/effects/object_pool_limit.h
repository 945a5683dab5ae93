// framework/foundation/effects/object_pool_limit.h - the clone limit of a pooled template.
//
// Placed on a template object; a pool reads it when it first pools the template.
//
//   template->AddComponent<ObjectPoolLimit>()->m_MaxCount = 3;
#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace Veskor::Framework {

class ObjectPoolLimit : public engine::Component {
public:
    [[nodiscard]] int32_t maxCount() const { return m_MaxCount; }
    int32_t m_MaxCount = 0;
};

} // namespace Veskor::Framework
