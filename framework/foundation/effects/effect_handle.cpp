/*
 * Carries out a handle's operations by passing a lambda to ForEachLive or AnyLive, which apply it
 * to the effect roots the handle still reaches. With no live root, a command therefore does
 * nothing and a query gives false.
 */
#include "framework/foundation/effects/effect_handle.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace Veskor::Framework {

void EffectHandle::Play() const {
    ForEachLive([](EffectRoot& _root) {
        // The pool hands clones out inactive, so the first Play has to switch the object on before
        // the root starts.
        if (!_root.GetObject().ActiveSelf()) _root.GetObject().SetActive(true);
        _root.PlayEffect();
    });
}

void EffectHandle::Stop() const {
    ForEachLive([](EffectRoot& _root) { _root.StopEffect(); });
}

void EffectHandle::SetPosition(const glm::vec3& _position) const {
    ForEachLive([&](EffectRoot& _root) { _root.GetTransform().SetPosition(_position); });
}

void EffectHandle::SetPositionAndRotation(const glm::vec3& _position, const glm::quat& _rotation) const {
    ForEachLive([&](EffectRoot& _root) {
        _root.GetTransform().SetPosition(_position);
        _root.GetTransform().SetRotation(_rotation);
    });
}

void EffectHandle::SetParent(engine::Transform* _parent, bool _worldPositionStays) const {
    ForEachLive([&](EffectRoot& _root) { _root.GetTransform().SetParent(_parent, _worldPositionStays); });
}

// One playing root is enough, even if the handle's other roots are done.
bool EffectHandle::isPlaying() const { return AnyLive([](const EffectRoot& _root) { return _root.isPlaying(); }); }

bool EffectHandle::isLoop() const { return AnyLive([](const EffectRoot& _root) { return _root.isLoop(); }); }

} // namespace Veskor::Framework
