// engine/anim/animation.h - one clip played on an object, without states or
// parameters: cut scenes and intro sequences.
//
// Play starts the clip from its beginning; the animation then advances by the
// frame's scaled time in its Update and stops by itself at the clip's end
// (a looping clip plays until Stop). Disabling the component, or
// deactivating its object, stops it. Nothing moves here: the clip gives the
// animation its length.
//
//   auto* animation = slide->AddComponent<engine::Animation>();
//   animation->clip = engine::MakeClip("slide_1", 3.0f);
//   animation->Play();
//   if (!animation->IsPlaying()) NextSlide();
#pragma once

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class Animation : public Component {
public:
    AnimationClipRef clip;            // null: Play does nothing

    // playback
    void Play();                      // from the start, also while playing
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing_; }
    [[nodiscard]] float PlaybackTime() const { return time_; }   // seconds into the clip

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    bool playing_ = false;
    float time_ = 0.0f;
};

} // namespace engine
