/*
 * Turns a tutorial target into something the player can see. SetTarget picks one of two modes, a
 * picture drawn by OnGUI or particles moved by Update, and each mode switches the other off. Both
 * run on a counter that starts at -1 and then goes from 0 to 1 once per pass; Update advances it,
 * and the picture's size or the particles' place follows from it. The target's position is taken
 * once, in SetTarget, and is not followed afterwards.
 */
#include "game/progress/tutorial_target_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "game/animals/animal_box.h"
#include "game/core/game.h"
#include "game/interaction/head_tracker.h"
#include "game/interaction/inventory.h"
#include "game/park/park_manager.h"
#include "hud/gui/gui_scaling.h"
#include "hud/hud/hud.h"

namespace {

// How far above the box the particles aim, world units.
constexpr float kTargetHeight = 2.0f;
// How far the camera ray may travel to the box, world units.
constexpr float kRayLength = 100.0f;
// The counter speed when the look-at point is the target itself.
constexpr float kFactorAtTarget = 0.1f;

// A point needs a positive depth as well as a place inside the screen rectangle, because a point
// behind the camera can still project to an x and y that lie within it.
bool OnScreen(const glm::vec3& _screen) {
    return _screen.z > 0.0f && GuiScaling::realScreenRect.get().Contains({_screen.x, _screen.y});
}

} // namespace

void TutorialTargetMarker::Awake() {
    particles = GetComponentInChildren<engine::ParticleSystem>();
}

void TutorialTargetMarker::SetTarget(TutorialTarget _target) {
    GetObject().SetActive(_target != TutorialTarget::none);
    switch (_target) {
    case TutorialTarget::none:
        StopParticles();
        markerActive = false;
        particlesActive = false;
        return;
    case TutorialTarget::box: {
        const ParkManager* park = ParkManager::instance;
        particlesTargetCollider = park ? park->GetTutorialTarget(_target) : nullptr;
        if (const engine::Collider* collider = particlesTargetCollider.Get()) {
            particlesTarget = collider->GetTransform().Position() + glm::vec3(0.0f, kTargetHeight, 0.0f);
            // Has to come after particlesTarget is set, since the speed depends on the distance to
            // it.
            ComputeFactor();
            if (engine::ParticleSystem* system = particles.Get()) system->Play();
            particlesActive = true;
            markerActive = false;
            // Gives a wait of one second: below 0 UpdateParticles adds plain seconds and leaves
            // the particles where they are.
            particlesCounter = -1.0f;
        }
        return;
    }
    case TutorialTarget::tabFood:
        posMarker = Inventory::GetButtonCenter(_target);
        break;
    case TutorialTarget::clipboard: {
        const AnimalBox* box = ParkManager::actAnimalBox();
        if (!box) return;
        if (const engine::Object* clipboard = box->clipboard.Get()) {
            posMarker = Game::WorldToScaledScreenPoint(clipboard->GetTransform().Position());
        }
        break;
    }
    default:
        posMarker = HUD::GetButtonCenter(_target);
        break;
    }
    StopParticles();
    particlesActive = false;
    markerActive = true;
    markerCounter = -1.0f;
}

void TutorialTargetMarker::StopParticles() {
    if (engine::ParticleSystem* system = particles.Get()) system->Stop();
}

// Converts world units per second into fractions of the line per second, so long and short lines
// are flown at the same pace: at speed 10 a distance of 50 gives 0.2, five seconds for the line. A
// distance of zero cannot be divided by, hence the fixed value.
void TutorialTargetMarker::ComputeFactor() {
    const float distance = glm::distance(HeadTracker::GetLookatPosition(), particlesTarget);
    particlesFactor = distance > 0.0f ? particlesSpeed / distance : kFactorAtTarget;
}

// --- per frame ------------------------------------------------------------------

void TutorialTargetMarker::Update() {
    const float dt = engine::Time::DeltaTime();
    if (particlesActive) UpdateParticles(dt);
    if (markerActive && !HUD::IsPopupActive()) {
        markerCounter += markerSpeed * dt;
        // Taking off only the whole part keeps the overshoot: 1.02 goes on at 0.02, and a long
        // frame that reaches 2.5 goes on at 0.5.
        if (markerCounter > 1.0f) markerCounter -= std::floor(markerCounter);
    }
}

void TutorialTargetMarker::UpdateParticles(float _dt) {
    engine::ParticleSystem* system = particles.Get();
    const engine::Camera* camera = engine::Camera::Main();
    particlesCounter += particlesCounter < 0.0f ? _dt : particlesFactor * _dt;
    // A pass ends here, both when the line has been flown and when the code below sets the counter
    // to 1 to cut it short. The speed is renewed only at this point, while the line itself starts
    // from the current look-at point in each frame.
    if (particlesCounter > 1.0f) {
        particlesCounter = 0.0f;
        ComputeFactor();
        const glm::vec3 ground{particlesTarget.x, 1.0f, particlesTarget.z};
        if (camera && OnScreen(camera->WorldToScreenPoint(ground))) {
            // The box can be seen: nothing needs to lead the eye there.
            if (system) system->Stop();
            // With the particles stopped the counter only times the next look: a factor of 1 leads
            // back here after about a second. If the box has left the screen by then, the system
            // plays again with the factor just computed.
            particlesFactor = 1.0f;
        } else if (system && !system->IsPlaying()) {
            system->Play();
        }
    }
    if (!system || !system->IsPlaying() || particlesCounter < 0.0f) return;
    const glm::vec3 from = HeadTracker::GetLookatPosition();
    const glm::vec3 point = from + (particlesTarget - from) * particlesCounter;
    system->GetTransform().SetPosition(point);
    if (!camera) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(point);
    if (!OnScreen(screen)) {
        // Setting 1 rather than 0 lets the next frame's step push the counter over the limit, so
        // the restart passes through the block above with its new speed and visibility check.
        particlesCounter = 1.0f;
        return;
    }
    engine::RaycastHit hit;
    const engine::Collider* target = particlesTargetCollider.Get();
    // The ray runs from the camera through the particles' screen point, so a pass also ends once
    // they appear in front of the box, however far from it they are in depth.
    if (target && target->Raycast(camera->ScreenPointToRay({screen.x, screen.y}), kRayLength, hit)) {
        particlesCounter = 1.0f;
    }
}

// --- drawing --------------------------------------------------------------------

void TutorialTargetMarker::OnGUI() {
    if (Game::state != Game::GameState::ingame || !markerActive || HUD::IsPopupActive() || markerCounter < 0.0f) {
        return;
    }
    GuiScaling::SetScaling(true);
    // With a size of 128 and the counter at 0.125 the picture is 112 wide and half opaque; from
    // 0.25 on, at 96 and shrinking, it is fully opaque.
    const float size = markerSize * (1.0f - markerCounter);
    if (markerCounter < 0.25f) engine::gui::color = {1.0f, 1.0f, 1.0f, 4.0f * markerCounter};
    engine::gui::DrawTexture({posMarker.x - size / 2.0f, posMarker.y - size / 2.0f, size, size}, texMarker);
    // The colour is shared GUI state, so the fade would otherwise tint whatever is drawn next.
    engine::gui::color = engine::Color::White();
}
