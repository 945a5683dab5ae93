// game/animals/box_dirt.h - one dirt patch of an empty box, and one heap of old litter.
//
// After an animal has left, the player sweeps every litter pile into the
// trash bucket and hoses the dirt patches away; a hosed patch fades from
// full to half strength and then vanishes.
//
//   if (patch->OnClean(0.15f)) { /* gone */ }
//   pile->FadeOut();                   // picked up: shrinks away in 0.5 s
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

class BoxDirt : public engine::Component {
public:
    engine::Ref<engine::Object> visibleObject;      // what shows the patch (optional)

    void Start() override;

    bool OnClean(float _amount);                    // true when the patch vanished
    void Restore();                                 // back at full dirt, shown
    [[nodiscard]] float charge() const { return charge_; }   // 1 = fully dirty
    [[nodiscard]] float alpha() const { return alpha_; }     // strength the patch is drawn with

private:
    float charge_ = 1.0f;
    float alpha_ = 1.0f;
};

class LitterPile : public engine::Component {
public:
    engine::Ref<engine::Component> pileRenderer;    // the heap's look
    engine::Ref<engine::Component> pileCollider;    // what the spade picks

    void Start() override;
    void Update() override;

    void FadeOut();                                 // picked up (only while shown)
    void Restore(bool _rendererOnly);
    [[nodiscard]] bool fadeOut() const { return fadeOut_; }
    [[nodiscard]] bool IsShown() const { return shown_; }   // its look is on

private:
    void SetShown(bool _shown);

    bool fadeOut_ = false;
    bool shown_ = true;
    float fadeCounter_ = 1.0f;
};
