// framework/foundation/core/zzz_animator.h - animator state tests and parameter easing.
//
// States are identified by the hash of their short name (engine::StringToHash);
// only the animator's one layer is consulted. A null animator counts as done.
//
//   static const int k_Open = engine::StringToHash("open");
//   if (ZzzAnimator::HasStateCompleted(animator, k_Open, 0.1f)) StartNext();
//   ZzzAnimator::LerpFloat(animator, "blend", 1.0f, 5.0f * engine::Time::DeltaTime());
#pragma once

#include <string_view>

namespace engine {
class Animator;
}

namespace Veskor::Framework {

class ZzzAnimator {
public:
    ZzzAnimator() = delete;

    // Moves the float parameter toward `_target` by `_t` (clamped to 0..1) of
    // the distance, unless it is already approximately there.
    static void LerpFloat(engine::Animator* _animator, std::string_view _parameter, float _target, float _t);
    // False while in a transition; else whether the current state has the hash.
    [[nodiscard]] static bool IsPlayingState(const engine::Animator* _animator, int _stateHash);
    // The current state has the hash and has played more than 0.99 of one pass.
    [[nodiscard]] static bool HasStateCompleted(const engine::Animator* _animator, int _stateHash);
    // The current state has the hash and at most `_remainingSeconds` of its
    // pass are left (length - 0.99 x normalised time x length).
    [[nodiscard]] static bool HasStateCompleted(const engine::Animator* _animator, int _stateHash,
                                                float _remainingSeconds);
};

} // namespace Veskor::Framework
