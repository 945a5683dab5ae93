// game/animals/box_position.h - a spot in a box that the animal walks to.
//
// A position sits below its box (or below a decoration placed in a slot) and
// registers itself with the first AnimalBox above it when it starts; it
// leaves the box's list when destroyed (a replaced decoration).
//
//   auto* pos = spot->AddComponent<BoxPosition>();
//   pos->action = AnimalActionType::sleep;
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "game/core/vocabulary.h"

class AnimalBox;

enum class MoveStyle : int32_t { standard = 0, short1 = 1 };

class BoxPosition : public engine::Component {
public:
    // settings
    engine::Ref<engine::Object> target;                 // the pose to stand at; its own object when unset
    AnimalActionType action = AnimalActionType::idle;
    MoveStyle moveStyle = MoveStyle::standard;
    bool useTemplatePosition = false;                   // a placed decoration keeps its template's local pose
    engine::Ref<engine::ParticleSystem> particlesOnPlacing;   // played once when placed, then destroyed

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A decoration carrying it was placed: the placing particles play and go once they stop.
    void OnPlaced();

    [[nodiscard]] AnimalBox* box() const;
    [[nodiscard]] glm::vec3 TargetPosition() const;     // world position of the target
    [[nodiscard]] float TargetYaw() const;              // world yaw of the target, degrees in (-180, 180]

    // Registers with the box above it (Start does this; exposed for boxes built at run time).
    void Register();

private:
    engine::Ref<AnimalBox> box_;
    bool placing_ = false;
};
