/*
 * Ties a spot to the box above it and gives the pose an animal should take there. The component
 * stays enabled only while placing particles run, since Update has no other work.
 */
#include "game/animals/box_position.h"

#include "engine/core/world.h"
#include "game/animals/animal.h"
#include "game/animals/animal_box.h"

void BoxPosition::Start() {
    Register();
    // A placement in the frame the object was made keeps it on until its particles end.
    if (!placing_) SetEnabled(false);
}

void BoxPosition::Register() {
    if (!target) target = &GetObject();
    // Makes repeated calls harmless: Place registers at once and Start calls again later. If no
    // box was found, the next call searches again.
    if (box_) return;
    box_ = GetComponentInParent<AnimalBox>();
    if (box_) box_->AddPosition(this);
}

void BoxPosition::OnDestroy() {
    if (box_) box_->RemovePosition(this);
}

void BoxPosition::OnPlaced() {
    engine::ParticleSystem* particles = particlesOnPlacing.Get();
    if (!particles) return;
    particles->emissionEnabled = true;
    particles->Play();
    placing_ = true;
    SetEnabled(true);
}

void BoxPosition::Update() {
    engine::ParticleSystem* particles = particlesOnPlacing.Get();
    if (particles && particles->IsPlaying()) return;
    // Destroys the particles' whole object, so they must not share one with this component.
    if (particles) engine::Destroy(&particles->GetObject());
    placing_ = false;
    SetEnabled(false);
}

AnimalBox* BoxPosition::box() const { return box_.Get(); }

glm::vec3 BoxPosition::TargetPosition() const {
    // Falls back to its own object, so the pose can be read before Register has filled in the
    // target.
    const engine::Object* t = target ? target.Get() : &GetObject();
    return t->GetTransform().Position();
}

float BoxPosition::TargetYaw() const {
    const engine::Object* t = target ? target.Get() : &GetObject();
    return Animal::LimitAngle(t->GetTransform().EulerAngles().y);
}
