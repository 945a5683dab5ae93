/*
 * Links a module to its effect's root through a Ref that is resolved on each call.
 */
#include "framework/foundation/effects/effect_module.h"

#include "framework/foundation/effects/effect_root.h"

namespace Veskor::Framework {

EffectRoot* EffectModule::effectRoot() const { return m_EffectRoot.Get(); }
void EffectModule::setEffectRoot(EffectRoot* _root) { m_EffectRoot = _root; }

} // namespace Veskor::Framework
