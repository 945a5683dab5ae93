#include "game/animals/box_dirt.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

void BoxDirt::Start() {
    charge_ = 1.0f;
    alpha_ = 1.0f;
    // No per-frame work.
    SetEnabled(false);
}

bool BoxDirt::OnClean(float _amount) {
    charge_ -= _amount;
    bool vanished = false;
    if (charge_ <= 0.5f) {
        GetObject().SetActive(false);
        charge_ = 1.0f;
        vanished = true;
    }
    alpha_ = charge_;
    return vanished;
}

void BoxDirt::Restore() {
    charge_ = 1.0f;
    alpha_ = 1.0f;
    GetObject().SetActive(true);
}

void LitterPile::Start() { fadeCounter_ = 1.0f; }

void LitterPile::SetShown(bool _shown) {
    shown_ = _shown;
    if (pileRenderer) pileRenderer->SetEnabled(_shown);
}

void LitterPile::FadeOut() {
    if (!IsShown()) return;
    engine::Log::Info("FadeOut");
    fadeOut_ = true;
    if (pileCollider) pileCollider->SetEnabled(false);
}

void LitterPile::Update() {
    if (!fadeOut_ || !IsShown()) return;
    fadeCounter_ -= 2.0f * engine::Time::DeltaTime();
    engine::Transform& t = GetTransform();
    if (fadeCounter_ < 0.0f) {
        fadeCounter_ = 1.0f;
        if (pileCollider) pileCollider->SetEnabled(false);
        t.localScale = glm::vec3(1.0f);
        SetShown(false);
    } else {
        t.localScale = glm::vec3(fadeCounter_);
    }
}

void LitterPile::Restore(bool _rendererOnly) {
    if (_rendererOnly) {
        SetShown(true);
        return;
    }
    fadeOut_ = false;
    fadeCounter_ = 1.0f;
    GetTransform().localScale = glm::vec3(1.0f);
    if (pileCollider) pileCollider->SetEnabled(true);
}
