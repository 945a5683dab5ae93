// engine/core/template_object.h - templates as objects, and clones of them.
//
// Code that treats a template as an asset (keeps it in a setting, looks at
// its components, hands it to a pool that clones it) holds a template
// object: the prefab's tree built once, inactive, kept across scene loads, so
// none of its components ever wakes or runs. A clone is a fresh build of the
// prefab (what Instantiate with the prefab's name makes), not a copy of the
// template object's state.
//
//   engine::Object* splash = engine::LoadTemplate("fx/splash");
//   bool pooled = splash->GetComponent<Limit>() != nullptr;
//   engine::Object* one = engine::Clone(*splash, pos, rot);
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace engine {

// The template object of a prefab (the same one on every call until the world
// resets); null with an error line for an unknown prefab.
Object* LoadTemplate(std::string_view prefab);
// Whether the object is a template object.
[[nodiscard]] bool IsTemplate(const Object* object);
// The prefab of a template object, "" for any other object.
[[nodiscard]] std::string TemplatePrefab(const Object* object);

// A fresh build of the template's prefab, parented (local values as built)
// and awake. Null with an error line when `original` is no template object.
Object* Clone(const Object& original, Transform* parent = nullptr);
Object* Clone(const Object& original, const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr);

} // namespace engine
