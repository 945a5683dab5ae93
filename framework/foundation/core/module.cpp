#include "framework/foundation/core/module.h"

namespace Veskor::Framework {

AbstractModule* AbstractModuleConfig::GetModule(const std::type_info& _type) const {
    for (const auto& module : m_Modules) {
        if (module == nullptr) continue;
        const AbstractModule& held = *module;   // typeid of a plain reference: no call inside it
        if (typeid(held) == _type) return module.get();
    }
    return nullptr;
}

} // namespace Veskor::Framework
