/*
 * Eases animator float parameters and tests whether a state is playing or finished. The state
 * tests share one order: a null animator gives true, a transition gives false, and only then is
 * the current state's hash compared.
 */
#include "framework/foundation/core/zzz_animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/animator.h"

namespace Veskor::Framework {
namespace {

// The tolerance is a millionth of the larger magnitude, about 0.0001 at 100. The tiny floor
// matters at zero, where the strict comparison would otherwise call 0 and 0 different.
bool Approximately(float _a, float _b) {
    return std::fabs(_b - _a) < std::max(0.000001f * std::max(std::fabs(_a), std::fabs(_b)),
                                             std::numeric_limits<float>::denorm_min() * 8.0f);
}

} // namespace

void ZzzAnimator::LerpFloat(engine::Animator* _animator, std::string_view _parameter, float _target, float _t) {
    if (!_animator) return;
    const float current = _animator->GetFloat(_parameter);
    if (Approximately(current, _target)) return;
    // Clamping prevents overshoot when a long frame pushes the factor above 1; from 2 toward 4, a
    // factor of 0.25 writes 2.5.
    _animator->SetFloat(_parameter, current + (_target - current) * std::clamp(_t, 0.0f, 1.0f));
}

bool ZzzAnimator::IsPlayingState(const engine::Animator* _animator, int _stateHash) {
    if (!_animator) return true;
    if (_animator->IsInTransition()) return false;
    return _animator->GetCurrentAnimatorStateInfo().shortNameHash == _stateHash;
}

bool ZzzAnimator::HasStateCompleted(const engine::Animator* _animator, int _stateHash) {
    if (!_animator) return true;
    if (_animator->IsInTransition()) return false;
    const engine::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo();
    return info.shortNameHash == _stateHash && info.normalizedTime > 0.99f;
}

bool ZzzAnimator::HasStateCompleted(const engine::Animator* _animator, int _stateHash, float _remainingSeconds) {
    if (!_animator) return true;
    if (_animator->IsInTransition()) return false;
    const engine::AnimatorStateInfo info = _animator->GetCurrentAnimatorStateInfo();
    if (info.shortNameHash != _stateHash) return false;
    // With a length of 2 seconds and normalised time 0.5, this leaves 2 - 0.99 = 1.01 seconds.
    return info.length - 0.99f * info.normalizedTime * info.length <= _remainingSeconds;
}

} // namespace Veskor::Framework
