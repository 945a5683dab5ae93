// framework/foundation/core/module_utility.h - which module types a config type accepts.
//
//   ModuleUtility::RegisterModule<AudioConfig, MusicModule>();
//   for (std::type_index t : ModuleUtility::GetModulesForConfig<AudioConfig>()) { ... }
#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Veskor::Framework {

class ModuleUtility {
public:
    ModuleUtility() = delete;

    // Adds TModule to TConfig's list unless it is there already.
    template <class TConfig, class TModule> static void RegisterModule() {
        RegisterModule(typeid(TConfig), typeid(TModule));
    }
    static void RegisterModule(std::type_index _config, std::type_index _module);

    // The registered module types of a config type in registration order; empty
    // when the type was never registered.
    [[nodiscard]] static std::vector<std::type_index> GetModulesForConfig(std::type_index _config);
    template <class T> [[nodiscard]] static std::vector<std::type_index> GetModulesForConfig() {
        return GetModulesForConfig(typeid(T));
    }
};

} // namespace Veskor::Framework
