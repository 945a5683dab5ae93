// engine/render/environment.h - the scene's global-illumination environment.
//
// A host that lights with the sky refreshes its ambient light when asked;
// here the requests are counted.
//
//   engine::Environment::UpdateGlobalIllumination();   // after a new scene is in
#pragma once

namespace engine {

class Environment {
public:
    static void UpdateGlobalIllumination();
    [[nodiscard]] static int GlobalIlluminationUpdates();   // since the world began
};

} // namespace engine
