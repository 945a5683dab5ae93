// framework/foundation/core/verify.h - the verification hook of components and data assets.
//
// Authoring tools walk a project and call Verify on everything that implements
// IVerify, collecting errors, warnings and notes on a VerifyArgs. At run time
// every Verify of the framework does nothing and every report operation of
// VerifyArgs is empty, so the hooks cost nothing in the application.
//
//   struct Door : engine::Component, IVerify {
//       void Verify(VerifyArgs& _args) override { _args.AssertNotNull(this, m_Hinge, "m_Hinge"); }
//   };
//
// A context is whatever is being verified (an object, a component, an asset);
// the report operations never read through it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/listeners.h"
#include "framework/foundation/core/composite_format.h"
#include "framework/foundation/core/scene_reference.h"

namespace engine {
class Object;
class Animator;
struct AnimatorController;
enum class AnimatorParameterType;
} // namespace engine

namespace Veskor::Framework {

struct VerifyArgs;

class IVerify {
public:
    virtual ~IVerify() = default;
    virtual void Verify(VerifyArgs& _args) = 0;
};

// Platforms a verification pass checks for.
enum class EVerifyPlatforms : uint32_t {
    None = 0,
    Desktop = 1,
    NintendoSwitch = 2,
    Android = 4,
    IOS = 8,
    Mobile = Android | IOS,   // 12
};
[[nodiscard]] constexpr EVerifyPlatforms operator|(EVerifyPlatforms _a, EVerifyPlatforms _b) {
    return static_cast<EVerifyPlatforms>(static_cast<uint32_t>(_a) | static_cast<uint32_t>(_b));
}
[[nodiscard]] constexpr EVerifyPlatforms operator&(EVerifyPlatforms _a, EVerifyPlatforms _b) {
    return static_cast<EVerifyPlatforms>(static_cast<uint32_t>(_a) & static_cast<uint32_t>(_b));
}

using VerifyContext = const void*;
using FormatArgs = std::span<const FormatValue>;

struct VerifyArgs {
    // One collected report line.
    struct Message {
        std::string text;
        std::string targetType;
        std::string targetPath;

        // -1 when `_other` is absent (so absent messages sort last); otherwise by
        // path, then type, then text.
        [[nodiscard]] int CompareTo(const Message* _other) const;
        [[nodiscard]] const std::string& ToString() const { return text; }
    };

    const engine::Object* mainAsset = nullptr;
    bool isSceneObject = false;
    bool useConsole = false;
    bool addTypeName = true;
    bool addPath = false;
    bool fromInspector = false;
    EVerifyPlatforms platforms = EVerifyPlatforms::Desktop | EVerifyPlatforms::NintendoSwitch;
    bool hasProcessed = false;
    std::vector<Message> errors;
    std::vector<Message> warnings;
    std::vector<Message> logs;

    // queries
    [[nodiscard]] bool ContainsPlatform(EVerifyPlatforms _mask) const {
        return (platforms & _mask) != EVerifyPlatforms::None;
    }
    [[nodiscard]] Message CreateMessage(VerifyContext _context, std::string_view _format, FormatArgs _args = {}) const;
    [[nodiscard]] Message CreateMessage(VerifyContext _context, std::string_view _format,
                                        std::initializer_list<FormatValue> _args) const {
        return CreateMessage(_context, _format, FormatArgs(_args.begin(), _args.size()));
    }
    [[nodiscard]] VerifyContext ProcessContext(VerifyContext _context) const { return _context; }
    [[nodiscard]] const void* FindScriptOfType(const std::type_info&) const { return nullptr; }

    // reports (no effect at run time)
    void Error(VerifyContext, std::string_view, FormatArgs = {}) {}
    void Warning(VerifyContext, std::string_view, FormatArgs = {}) {}
    void Log(VerifyContext, std::string_view, FormatArgs = {}) {}
    void Assert(VerifyContext, bool, std::string_view, FormatArgs = {}) {}
    void AssertWarning(VerifyContext, bool, std::string_view, FormatArgs = {}) {}
    void AssertNotNull(VerifyContext, const void*, std::string_view /*fieldName*/) {}
    void AssertNotEmpty(VerifyContext, std::string_view, std::string_view /*fieldName*/) {}
    void AssertFileExists(VerifyContext, std::string_view /*path*/, std::string_view, FormatArgs = {}) {}
    template <class TComponent> void AssertRequireComponent(VerifyContext, const engine::Object*, std::string_view, FormatArgs = {}) {}
    template <class TComponent>
    void AssertRequireComponentInChildren(VerifyContext, const engine::Object*, std::string_view, FormatArgs = {}) {}
    template <class TComponent>
    void AssertRequireComponentInParent(VerifyContext, const engine::Object*, std::string_view, FormatArgs = {}) {}
    void AssertRequireBoneInParent(VerifyContext, const engine::Object*, std::string_view /*bone*/, std::string_view,
                                   FormatArgs = {}) {}
    void AssertAssetGUID(VerifyContext, std::string_view /*guid*/, std::string_view, FormatArgs = {}) {}
    void AssertSceneName(VerifyContext, std::string_view /*scene*/, std::string_view, FormatArgs = {}) {}
    void AssertSceneReference(VerifyContext, const SceneReference&, std::string_view, FormatArgs = {}) {}
    void AssertIsTemplate(VerifyContext, const engine::Object*, std::string_view, FormatArgs = {}) {}
    void AssertAnimatorState(VerifyContext, const engine::Animator*, const engine::AnimatorController*,
                             std::string_view /*state*/, std::string_view /*layer*/) {}
    void AssertAnimatorLayer(VerifyContext, const engine::Animator*, const engine::AnimatorController*,
                             std::string_view /*layer*/) {}
    void AssertAnimatorParameter(VerifyContext, const engine::Animator*, const engine::AnimatorController*,
                                 std::string_view /*parameter*/, engine::AnimatorParameterType) {}
    void AssertUITextComponent(VerifyContext, const engine::ui::Graphic*, std::string_view /*fieldName*/) {}
    template <class... Args>
    void AssertBoundEvent(VerifyContext, const engine::ui::Listeners<Args...>&, std::string_view /*fieldName*/) {}
    void LogSummary(double /*seconds*/, std::string_view /*what*/, std::string_view /*report*/) {}
};

} // namespace Veskor::Framework
