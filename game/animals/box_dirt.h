// game/animals/box_dirt.h - one dirt patch of an empty box, and one heap of old litter.
//
// After an animal has left, the player sweeps every litter pile into the
// trash bucket and hoses the dirt patches away; a hosed patch fades from
// full to half strength and then vanishes.
//
//   if (patch->OnClean(0.15f)) { /* gone */ }
//   pile->FadeOut();                   // picked up: shrinks away in 0.5 s
//
// A patch is drawn by its own projector, else by the renderer of its
// visibleObject, else by its own renderer; fading puts a fresh copy of the
// starting material there with alpha = charge. A pile needs a renderer and a
// box collider on its own object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"

class BoxDirt : public engine::Component {
public:
    engine::Ref<engine::Object> visibleObject;      // what shows the patch (optional)

    void Start() override;

    bool OnClean(float _amount);                    // true when the patch vanished
    void Restore();                                 // back at full dirt with its starting material, shown
    [[nodiscard]] float charge() const { return charge_; }   // 1 = fully dirty
    [[nodiscard]] const engine::MaterialRef& matOrg() const { return matOrg_; }
    // The material the patch is drawn with now (null without a source).
    [[nodiscard]] engine::MaterialRef CurrentMaterial() const;

private:
    void PutMaterial(const engine::MaterialRef& _material);

    float charge_ = 1.0f;
    engine::MaterialRef matOrg_;
};

class LitterPile : public engine::Component {
public:
    void Start() override;
    void Update() override;

    void FadeOut();                                 // picked up (only while its renderer is on)
    void Restore(bool _rendererOnly);               // true: the renderer on again; false: back at rest
    [[nodiscard]] bool fadeOut() const { return fadeOut_; }
    [[nodiscard]] bool IsShown() const;             // its renderer is on

private:
    bool fadeOut_ = false;
    float fadeCounter_ = 1.0f;
};
