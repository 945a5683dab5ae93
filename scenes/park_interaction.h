// scenes/park_interaction.h - the park's camera, item bar and box touch
// handling, each on its own object with its gesture recognisers, and the
// camera poses they fly between.
//
// The park scene's builder calls these inside the scene build: the camera
// first (other builders look for the main camera), the rest after the Game
// object (the item bar lays itself out on GuiScaling's values):
//
//   engine::Camera* camera = BuildParkCamera();
//   ... Game object with GuiScaling ...
//   BuildParkInteraction(*camera);
//
// Poses of the houses and boxes come with them (park_houses.h), the delivery
// vehicle's with its template (delivery_vehicle.h); the park overview is
// placed here.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class CameraTarget;

// Object names that the later builders and the tests look up.
inline constexpr std::string_view kStartPoseName = "CamStartPosition";

// Item bar textures (pixel sizes are those of the shipped pictures).
inline constexpr std::string_view kItemBarBackground = "itembar/background";
inline constexpr std::string_view kSpadeEmpty = "box/spade_empty";
inline constexpr std::string_view kSpadeFull = "box/spade_full";

// A camera pose below `_parent` (the scene's root when null): at `_local`,
// looking at `_lookAt`, both in the parent's space.
CameraTarget* AddCameraPose(std::string_view _name, engine::Transform* _parent, glm::vec3 _local, glm::vec3 _lookAt,
                            float _fov);

// The camera rig with the park camera (tagged "MainCamera") and its head tracker.
engine::Camera* BuildParkCamera();
// CamControl with the overview pose and the pan bounds, the item bar (with the
// item table, registered with the save registry), the box touch handling and
// the picking helper.
void BuildParkInteraction(engine::Camera& _camera);
