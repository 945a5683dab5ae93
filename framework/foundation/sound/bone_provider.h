// framework/foundation/sound/bone_provider.h - something that knows a character's bones by name.
//
// Footstep components ask the first provider among their object and its
// parents for their foot bone. Nothing in the framework implements it; a
// character rig component does.
//
//   class Rig : public engine::Component, public IBoneProvider { ... };
#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace Veskor::Framework {

class IBoneProvider {
public:
    virtual ~IBoneProvider() = default;
    // The bone of that name, or null.
    [[nodiscard]] virtual engine::Transform* FindBone(std::string_view _boneName) = 0;
    virtual void GetAllBones(std::vector<engine::Transform*>& _bones) = 0;
};

} // namespace Veskor::Framework
