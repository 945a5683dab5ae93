/*
 * Looks up a config's modules by exact dynamic type, skipping null entries; the config keeps
 * ownership.
 */
#include "framework/foundation/core/module.h"

namespace Veskor::Framework {

AbstractModule* AbstractModuleConfig::GetModule(const std::type_info& _type) const {
    for (const auto& module : m_Modules) {
        if (module && typeid(*module) == _type) return module.get();
    }
    return nullptr;
}

} // namespace Veskor::Framework
