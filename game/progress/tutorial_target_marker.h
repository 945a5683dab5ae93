// game/progress/tutorial_target_marker.h - the tutorial's pointer: a pulsing
// picture over a HUD button, the food tab or the clipboard, or particles that
// fly from the camera's look-at point towards the tutorial box.
//
// For a button the marker shrinks from `markerSize` to nothing once per
// cycle around the button's centre, fading in over the first quarter; it
// appears after one cycle and waits while a popup is shown. For the box the
// particles run along the line from the look-at point to 2 units above the
// box again and again while the box is off the screen, and stop while its
// ground point is on the screen.
//
//   marker->SetTarget(TutorialTarget::btnShop);
//   marker->SetTarget(TutorialTarget::none);        // hidden
//
// The marker's object carries (or holds below it) the particle system; the
// object is active exactly while there is a target.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/core/vocabulary.h"

class TutorialTargetMarker : public engine::Component {
public:
    // scene data
    std::string texMarker;                           // the picture
    float markerSize = 128.0f;                       // GUI units at the start of a cycle
    float markerSpeed = 1.0f;                        // cycles per second
    float particlesSpeed = 10.0f;                    // world units per second along the line

    // state
    engine::Ref<engine::ParticleSystem> particles;   // fetched when created
    glm::vec3 particlesTarget{0.0f};                 // 2 units above the box
    engine::Ref<engine::Collider> particlesTargetCollider;
    glm::vec2 posMarker{0.0f};                       // GUI point the picture is centred on
    bool markerActive = false;
    bool particlesActive = false;
    float markerCounter = -1.0f;                     // cycle phase; below 0 before the first cycle
    float particlesCounter = -1.0f;                  // fraction of the line; below 0 while waiting
    float particlesFactor = 0.1f;                    // counter speed: particlesSpeed / line length

    void SetTarget(TutorialTarget _target);

    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    void ComputeFactor();
    void UpdateParticles(float _dt);
    void StopParticles();
};
