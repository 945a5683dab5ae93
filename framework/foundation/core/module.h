// framework/foundation/core/module.h - module assets and the configs that own them.
//
// A project derives its configs from AbstractModuleConfig (or the typed
// AbstractModuleConfigT) and its modules from AbstractModule; ModuleUtility
// says which module types a config type accepts. Both are authoring data.
//
//   struct AudioConfig : AbstractModuleConfigT<AudioModule> {};
//   ModuleUtility::RegisterModule<AudioConfig, MusicModule>();
//   MusicModule* music = config.GetModule<MusicModule>();   // exact type only
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/foundation/core/module_utility.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class AbstractModuleConfig;

class AbstractModule {
public:
    virtual ~AbstractModule() = default;

    [[nodiscard]] bool isEnabled() const { return m_IsEnabled; }
    [[nodiscard]] AbstractModuleConfig* config() const { return m_Config; }

    AbstractModuleConfig* m_Config = nullptr;   // the config it belongs to (not owned)
    bool m_IsEnabled = true;
};

class AbstractModuleConfig : public AbstractModule, public IVerify {
public:
    [[nodiscard]] std::vector<std::shared_ptr<AbstractModule>>& modules() { return m_Modules; }
    [[nodiscard]] const std::vector<std::shared_ptr<AbstractModule>>& modules() const { return m_Modules; }

    // The first module whose own type is exactly `_type` (derived types do not count).
    [[nodiscard]] AbstractModule* GetModule(const std::type_info& _type) const;
    template <class T> [[nodiscard]] T* GetModule() const { return static_cast<T*>(GetModule(typeid(T))); }

    // The module types registered for this config's own type.
    [[nodiscard]] std::vector<std::type_index> GetRegisteredTypes() const {
        return ModuleUtility::GetModulesForConfig(typeid(*this));
    }

    void Verify(VerifyArgs&) override {}

    std::vector<std::shared_ptr<AbstractModule>> m_Modules;
};

template <class T>
class AbstractModuleConfigT : public AbstractModuleConfig {
public:
    // The module at `_index` as a T; null when it is not a T or out of range.
    [[nodiscard]] T* operator[](int _index) const {
        if (_index < 0 || _index >= count()) return nullptr;
        return dynamic_cast<T*>(m_Modules[static_cast<size_t>(_index)].get());
    }
    [[nodiscard]] int count() const { return static_cast<int>(m_Modules.size()); }
};

} // namespace Veskor::Framework
