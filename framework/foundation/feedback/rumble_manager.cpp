/*
 * Keeps a list of running vibrations and mixes them into one level per motor each frame.
 * PlayOneShot only appends an entry; Update advances, evaluates and removes entries, then hands
 * the result to GamePad, which passes it to the devices.
 */
#include "framework/foundation/feedback/rumble_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/foundation/core/manager_instance.h"
#include "framework/foundation/input/game_pad.h"
#include "framework/foundation/platform/commandline.h"
#include "framework/foundation/time/time_manager.h"

namespace Veskor::Framework {

RumbleManager::RumbleManagerInternal* RumbleManager::instance() {
    return FindOrCreateManager(s_Instance, "Zzz_RumbleManager");
}

void RumbleManager::PlayOneShot(const std::shared_ptr<const RumbleConfig>& _config, const glm::vec3& _position) {
    // Checked before instance() so that a null config does not create the manager object.
    if (!_config) return;
    instance()->PlayOneShot(_config, _position);
}

RumbleManager::RumbleManagerInternal::RumbleManagerInternal() {
    s_Instance = this;
    m_Active.reserve(8);
}

void RumbleManager::RumbleManagerInternal::PlayOneShot(const std::shared_ptr<const RumbleConfig>& _config,
                                                       const glm::vec3& _position) {
    if (!_config || !Commandline::GetBool("-RumbleEnabled", true)) return;
    // The entry holds the config weakly, so the caller must keep it alive for as long as the
    // vibration should run.
    m_Active.push_back(Entry{0.0f, _config, nullptr, _position});
}

void RumbleManager::RumbleManagerInternal::Update() {
    float a = 0.0f;
    float b = 0.0f;
    const float scale = RumbleManager::intensity;
    // Walks backwards so that erasing entry i shifts only entries already handled.
    for (size_t i = m_Active.size(); i-- > 0;) {
        Entry& entry = m_Active[i];
        const std::shared_ptr<const RumbleConfig> config = entry.config.lock();
        if (!config) {
            m_Active.erase(m_Active.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const bool normal = config->updateMode() == RumbleUpdateMode::Normal;
        // A paused entry keeps its time and adds nothing to this frame's levels.
        if (normal && TimeManager::timeScale() <= 0.0f) continue;
        entry.time += normal ? engine::Time::DeltaTime() : engine::Time::UnscaledDeltaTime();
        if (engine::Object* follow = entry.transform.Get()) entry.position = follow->GetTransform().Position();
        const glm::vec2 levels = config->Evaluate(entry.time);
        const float factor = config->DistanceFactor(RumbleManager::listenerPosition, entry.position);
        // Takes the maximum, not the sum: levels 0.4 and 0.7 give 0.7.
        a = std::max(a, factor * levels.x * scale);
        b = std::max(b, factor * levels.y * scale);
        // Tested after the levels are used, so even a config of zero duration counts for one
        // frame.
        if (entry.time >= config->duration()) m_Active.erase(m_Active.begin() + static_cast<std::ptrdiff_t>(i));
    }
    GamePad::SetVibration(a, b);
}

void RumbleManager::RumbleManagerInternal::OnDestroy() {
    GamePad::SetVibration(0.0f, 0.0f);
    // Clears the static only if it still points here, since a newer manager's constructor may have
    // replaced it.
    if (s_Instance.get().Get() == this) s_Instance = nullptr;
}

} // namespace Veskor::Framework
