// game/park/animal_delivery.h - the delivery vehicle that brings a new animal
// into the park.
//
// The park model makes the vehicle from its template and drives it; the
// vehicle's animator plays the arrival, the opening and the departure, and
// animation events at the ends of those clips ("OnArrival", "OnOpened",
// "OnLeft") report each stage back to the park model.
//
//   AnimalDelivery* vehicle = engine::Instantiate("transporter")->GetComponent<AnimalDelivery>();
//   vehicle->Start(false);     // drives in; arrives with "OnArrival"
//   vehicle->Open();           // the camera has reached it; "OnOpened" when the doors are open
//   vehicle->Leave();          // drives off; "OnLeft" destroys it
//
// The animator (on the vehicle's own object) offers the triggers "start",
// "start_instant", "open" and "leave". A tap on the vehicle sends the park
// camera to `camTarget`; once it is there the park model opens the doors.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"
#include "game/interaction/camera_target.h"

class AnimalDelivery : public engine::Component {
public:
    // settings
    engine::Ref<CameraTarget> camTarget;             // where the camera watches the vehicle from
    engine::Ref<engine::ParticleSystem> particles;   // may be empty

    void Awake() override;                  // takes the animator, receives the clip events

    // driven by the park model
    void Start() override {}                // the engine's start hook: nothing to do
    void Start(bool _instant);              // drive in, or stand there at once (particles at once, too)
    void Open();
    void Leave();

    // the clip events
    void OnArrival();                       // tells the park, then the particles play
    void OnOpened();                        // tells the park, then the particles stop
    void OnLeft();                          // the vehicle is gone

private:
    engine::Ref<engine::Animator> animator;
};
