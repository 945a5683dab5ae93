// framework/foundation/feedback/god.h - making and removing objects and assets in one place.
//
// Thin forwards to the engine: new scene objects (named, with components),
// new data assets, clones of template objects and destruction. The engine
// destroys at the end of the frame; DestroyImmediate is that same
// destruction (there is no earlier one), and destroying an asset means
// letting go of it.
//
//   engine::Object* marker = God::CreateObject<Marker, Blink>("Marker");
//   engine::Object* copy = God::Instantiate(*splashTemplate, position, rotation);
//   God::Destroy(copy, 2.0f);
#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/template_object.h"
#include "engine/core/world.h"

namespace Veskor::Framework {

class God {
public:
    God() = delete;

    // scene objects
    static engine::Object* CreateObject() { return engine::CreateObject(); }
    static engine::Object* CreateObject(const std::string& _name) { return engine::CreateObject(_name); }
    template <class... TComponents>
    static engine::Object* CreateObject(const std::string& _name) {
        engine::Object* object = engine::CreateObject(_name);
        (object->AddComponent<TComponents>(), ...);
        return object;
    }

    // data assets
    template <class T> [[nodiscard]] static std::shared_ptr<T> CreateAsset() { return std::make_shared<T>(); }

    // clones of template objects; null for any other object
    static engine::Object* Instantiate(const engine::Object& _source) { return engine::Clone(_source); }
    static engine::Object* Instantiate(const engine::Object& _source, engine::Transform* _parent) {
        return engine::Clone(_source, _parent);
    }
    static engine::Object* Instantiate(const engine::Object& _source, engine::Transform* _parent, bool _worldPositionStays);
    static engine::Object* Instantiate(const engine::Object& _source, const glm::vec3& _position, const glm::quat& _rotation,
                                       engine::Transform* _parent = nullptr) {
        return engine::Clone(_source, _position, _rotation, _parent);
    }

    // destruction (at the end of the frame, or after a delay of game time)
    static void Destroy(engine::Object* _object, float _delay = 0.0f) { engine::Destroy(_object, _delay); }
    static void DestroyImmediate(engine::Object* _object, bool /*allowDestroyingAssets*/ = false) {
        engine::Destroy(_object);
    }
};

} // namespace Veskor::Framework
