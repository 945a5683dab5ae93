// shell/popups/ui_place.h - where a shell button sits, for the slide-in animations.
//
// A retained-UI element is placed by its RectTransform's anchored position;
// an object without one by its transform's local position. Both read and
// write a 3D point (z is kept for transforms, 0 for rect transforms).
//
//   glm::vec3 rest = GetUiPosition(*button);
//   SetUiPosition(*button, rest + glm::vec3(0.0f, -200.0f, 0.0f));
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/object.h"

[[nodiscard]] glm::vec3 GetUiPosition(const engine::Object& _object);
void SetUiPosition(engine::Object& _object, const glm::vec3& _position);
