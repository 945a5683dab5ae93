// framework/flow/debug/abstract_debug_view_mode_module.h - the base of the debug view modes.
//
// A view mode is a data asset that changes how a camera draws (a replacement
// shader, a colour per mip level) while it is active; the debug camera
// cycles through the modes of its DebugViewModeConfig. The asset's owner
// delivers the notifications of a data asset (made, destroyed, enabled,
// disabled, values changed); a module made in code gets OnEnable by calling it.
//
//   class Wireframe : public AbstractDebugViewModeModule {
//       void OnActivate(engine::Camera* _camera) override { _camera->SetReplacementShader("wire", ""); }
//       void OnDeactivate(engine::Camera* _camera) override { _camera->ResetReplacementShader(); }
//   };
//   AbstractDebugViewModeModule::RegisterModule<Wireframe>();   // for tools that list module types
#pragma once

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/reset.h"
#include "engine/render/camera.h"
#include "framework/foundation/core/verify.h"

namespace Veskor::Framework {

class AbstractDebugViewModeModule : public IVerify {
public:
    // state
    [[nodiscard]] const std::string& title() const { return m_Title; }
    [[nodiscard]] bool isEnabled() const { return m_IsEnabled; }   // takes part in cycling

    // switching
    void Activate(engine::Camera* _camera) { OnActivate(_camera); }
    void Deactivate(engine::Camera* _camera) { OnDeactivate(_camera); }

    // the type registry for tools (nothing registers in the application)
    [[nodiscard]] static const std::vector<std::type_index>& moduleTypes() { return s_ModuleTypes.get(); }
    template <class T> static void RegisterModule() {
        auto& types = s_ModuleTypes.get();
        if (std::find(types.begin(), types.end(), std::type_index(typeid(T))) == types.end()) types.emplace_back(typeid(T));
    }

    // authoring and data-asset notifications
    void Verify(VerifyArgs& _args) override { OnVerify(_args); }
    virtual void Awake() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnValidate() {}

    bool m_IsEnabled = true;
    std::string m_Title;

protected:
    virtual void OnActivate(engine::Camera* _camera) = 0;
    virtual void OnDeactivate(engine::Camera* _camera) = 0;
    virtual void OnVerify(VerifyArgs&) {}

private:
    static inline engine::ClassStatic<std::vector<std::type_index>> s_ModuleTypes{};
};

} // namespace Veskor::Framework
