/*
 * Clones a template object, then parents the clone with the caller's choice about its world
 * position.
 */
#include "framework/foundation/feedback/god.h"

#include "engine/core/transform.h"

namespace Veskor::Framework {

engine::Object* God::Instantiate(const engine::Object& _source, engine::Transform* _parent, bool _worldPositionStays) {
    engine::Object* clone = engine::Clone(_source);
    // A failed clone is returned as null, untouched.
    if (clone != nullptr && _parent != nullptr) clone->GetTransform().SetParent(_parent, _worldPositionStays);
    return clone;
}

} // namespace Veskor::Framework
