/*
 * Tracks how a patch and a litter pile disappear and come back. A patch changes only when it is
 * hosed or restored, so it disables itself after remembering its starting material; a pile shrinks
 * over several updates once FadeOut has marked it. Both keep their objects, hiding them for later
 * reuse.
 */
#include "game/animals/box_dirt.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"

namespace {

engine::Renderer* RendererOf(const engine::Object* _object) {
    return _object ? _object->GetComponent<engine::Renderer>() : nullptr;
}

} // namespace

void BoxDirt::Start() {
    charge_ = 1.0f;
    // Must be read before the first cleaning replaces the material, since later fades and Restore
    // start from it.
    matOrg_ = CurrentMaterial();
    if (!GetComponent<engine::Projector>() && !RendererOf(visibleObject.Get()) && !GetComponent<engine::Renderer>()) {
        engine::Log::Error("Dirt has neither projector nor renderer");
    }
    // No per-frame work.
    SetEnabled(false);
}

engine::MaterialRef BoxDirt::CurrentMaterial() const {
    if (const auto* projector = GetComponent<engine::Projector>()) return projector->material;
    if (const auto* r = RendererOf(visibleObject.Get())) return r->sharedMaterial;
    if (const auto* r = GetComponent<engine::Renderer>()) return r->sharedMaterial;
    return nullptr;
}

// Tries the sources in the same order as CurrentMaterial, so the material goes back to where it
// was read.
void BoxDirt::PutMaterial(const engine::MaterialRef& _material) {
    if (auto* projector = GetComponent<engine::Projector>()) {
        projector->material = _material;
    } else if (auto* r = RendererOf(visibleObject.Get())) {
        r->sharedMaterial = _material;
    } else if (auto* own = GetComponent<engine::Renderer>()) {
        own->sharedMaterial = _material;
    }
}

bool BoxDirt::OnClean(float _amount) {
    charge_ -= _amount;
    bool vanished = false;
    // At 0.15 per call the charge runs 0.85, 0.70, 0.55, 0.40, so the fourth call hides the patch.
    // The charge then returns to 1, leaving the hidden patch with a full-strength material.
    if (charge_ <= 0.5f) {
        GetObject().SetActive(false);
        charge_ = 1.0f;
        vanished = true;
    }
    if (matOrg_) {
        // A copy is faded so that the starting material keeps its own alpha.
        engine::MaterialRef faded = matOrg_->Instantiate();
        faded->color.a = charge_;
        PutMaterial(faded);
    }
    return vanished;
}

void BoxDirt::Restore() {
    charge_ = 1.0f;
    GetObject().SetActive(true);
    PutMaterial(matOrg_);
}

void LitterPile::Start() { fadeCounter_ = 1.0f; }

bool LitterPile::IsShown() const {
    const auto* r = GetComponent<engine::Renderer>();
    return r && r->Enabled();
}

void LitterPile::FadeOut() {
    if (!IsShown()) return;
    engine::Log::Info("FadeOut");
    fadeOut_ = true;
    if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
}

void LitterPile::Update() {
    if (!fadeOut_ || !IsShown()) return;
    // A frame of 0.1 s takes 0.2 off the scale.
    fadeCounter_ -= 2.0f * engine::Time::DeltaTime();
    engine::Transform& t = GetTransform();
    if (fadeCounter_ < 0.0f) {
        fadeCounter_ = 1.0f;
        if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
        t.localScale = glm::vec3(1.0f);
        // fadeOut_ stays set after the fade; the disabled renderer is what makes later updates
        // return early.
        if (auto* r = GetComponent<engine::Renderer>()) r->SetEnabled(false);
    } else {
        t.localScale = glm::vec3(fadeCounter_);
    }
}

// The full reset does not enable the renderer, so showing a vanished pile at rest takes both
// calls, one with each value.
void LitterPile::Restore(bool _rendererOnly) {
    if (_rendererOnly) {
        if (auto* r = GetComponent<engine::Renderer>()) r->SetEnabled(true);
        return;
    }
    fadeOut_ = false;
    fadeCounter_ = 1.0f;
    GetTransform().localScale = glm::vec3(1.0f);
    if (auto* collider = GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
}
