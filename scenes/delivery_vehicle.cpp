/*
 * Builds the delivery vehicle's animator and registers the prefab that puts its parts together.
 * The controller is made once at registration and shared by the vehicles, while the objects and
 * components are created anew each time the prefab's function runs. A visit passes through the
 * states away, arrive, waiting, open and opened, and ends through leave in gone; at the end of a
 * drive or of the opening, the clip fires a named event.
 */
#include "scenes/delivery_vehicle.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "game/core/park_layers.h"
#include "game/park/animal_delivery.h"
#include "scenes/park_interaction.h"

namespace {

// Where the vehicle stands while it is in the park.
constexpr glm::vec3 kGatePosition{-20.0f, 0.0f, -12.0f};

} // namespace

// No transition leads back to away, so one vehicle serves one visit.
engine::AnimatorControllerRef BuildDeliveryVehicleController() {
    using engine::AnimatorConditionMode;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "transporter";
    for (const char* trigger : {"start", "start_instant", "open", "leave"}) c->AddTrigger(trigger);
    engine::AnimatorState& away = c->AddState("away", engine::MakeClip("away", 1.0f, true));
    // The event time equals the clip's length, here 4 seconds, so the report falls on the end of
    // the drive. Both use the same constant and must go on doing so if the duration changes.
    engine::AnimatorState& arrive = c->AddState(
        "arrive", engine::MakeClip("arrive", kVehicleDriveSeconds, false,
                                   {engine::MakeEvent(kVehicleDriveSeconds, "OnArrival")}));
    engine::AnimatorState& waiting = c->AddState("waiting", engine::MakeClip("waiting", 1.0f, true));
    engine::AnimatorState& open = c->AddState(
        "open", engine::MakeClip("open", kVehicleOpenSeconds, false, {engine::MakeEvent(kVehicleOpenSeconds, "OnOpened")}));
    c->AddState("opened", engine::MakeClip("opened", 1.0f, true));
    engine::AnimatorState& leave = c->AddState(
        "leave", engine::MakeClip("leave", kVehicleDriveSeconds, false, {engine::MakeEvent(kVehicleDriveSeconds, "OnLeft")}));
    c->AddState("gone", engine::MakeClip("gone", 1.0f, true));

    away.AddTransition("arrive").When(AnimatorConditionMode::If, "start");
    // A vehicle that stands there at once has nothing to report on arrival.
    away.AddTransition("waiting").When(AnimatorConditionMode::If, "start_instant");
    // Exit time counts in clip lengths: 1.0 lets the whole drive play before the vehicle waits.
    arrive.AddTransition("waiting").ExitTime(1.0f);
    // The only way into open starts at waiting, so the doors stay shut during the drive in.
    waiting.AddTransition("open").When(AnimatorConditionMode::If, "open");
    open.AddTransition("opened").ExitTime(1.0f);
    leave.AddTransition("gone").ExitTime(1.0f);
    // Leaving is possible from any state, so a vehicle can be sent off before it was opened.
    c->AddAnyStateTransition("leave").When(AnimatorConditionMode::If, "leave");
    return c;
}

void RegisterDeliveryVehicle() {
    const std::string name(kDeliveryVehiclePrefab);
    if (engine::HasPrefab(name)) return;
    // Built only after the check above, so a repeated call costs nothing. The function below
    // captures the shared pointer, which keeps the controller alive as long as the prefab is
    // registered.
    const engine::AnimatorControllerRef controller = BuildDeliveryVehicleController();
    engine::RegisterPrefab(name, [name, controller] {
        engine::Object* root = engine::CreateObject(name);
        root->GetTransform().SetPosition(kGatePosition);
        root->SetLayer(kPickableLayer);
        auto* collider = root->AddComponent<engine::BoxCollider>();
        collider->size = {3.0f, 2.5f, 6.0f};
        // Half the height of 2.5, so the collider reaches from the ground up to the roof.
        collider->center = {0.0f, 1.25f, 0.0f};
        auto* look = root->AddComponent<engine::Renderer>();
        look->mesh = name;
        look->sharedMaterial = engine::LoadMaterial(name);
        root->AddComponent<engine::Animator>()->SetController(controller);
        engine::Object* sparkle = engine::CreateObject("Particles", &root->GetTransform());
        auto* particles = sparkle->AddComponent<engine::ParticleSystem>();
        particles->playOnAwake = false;
        auto* vehicle = root->AddComponent<AnimalDelivery>();
        vehicle->particles = particles;
        // Watched from the front left, a little above.
        vehicle->camTarget = AddCameraPose("CamTransporter", &root->GetTransform(), {0.0f, 8.0f, -10.0f},
                                           {0.0f, 0.0f, 4.0f}, 50.0f);
        return root;
    });
}
