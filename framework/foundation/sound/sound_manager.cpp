/*
 * Hands out pooled voices and takes them back. The static functions forward to one manager
 * component, whose Acquire reads the cue, advances it, filters its configurations by distance and
 * limits, and sets up a free voice for each that passes. Voices come back through Return and wait
 * in m_Free. Update does the deferred work: it tracks the listener, takes back voices that were
 * acquired but not played, and moves returned voices under the manager again. m_Made keeps the
 * voices this manager created, so OnDestroy also reaches those in use.
 */
#include "framework/foundation/sound/sound_manager.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "framework/foundation/core/manager_instance.h"

namespace Veskor::Framework {
namespace {

constexpr float k_OneShotCullFactor = 1.5f;

bool Usable(const engine::Ref<SoundInstance>& _ref) {
    const SoundInstance* instance = _ref.Get();
    return instance != nullptr && !instance->IsDestroyed();
}

} // namespace

// --- facade ------------------------------------------------------------------------

SoundManager::AudioManagerInternal* SoundManager::instance() {
    return FindOrCreateManager(s_Instance, "Zzz_SoundManager");
}

SoundHandle SoundManager::Acquire(const std::shared_ptr<SoundCue>& _cue, const glm::vec3& _position) {
    if (!_cue) return {};
    return instance()->Acquire(_cue, _position, false);
}

void SoundManager::PlayOneShot(const std::shared_ptr<SoundCue>& _cue, const glm::vec3& _position) {
    PlayOneShot(_cue, _position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void SoundManager::PlayOneShot(const std::shared_ptr<SoundCue>& _cue, const glm::vec3& _position,
                               const glm::quat& _rotation) {
    if (!_cue) return;
    const SoundHandle handle = instance()->Acquire(_cue, _position, true);
    handle.SetPositionAndRotation(_position, _rotation);
    handle.Play(0.0f);
}

void SoundManager::Return(SoundInstance* _instance) {
    // Reads s_Instance directly rather than through instance(), which would create a manager just
    // to take a voice back.
    if (AudioManagerInternal* manager = s_Instance.get().Get()) manager->Return(_instance);
}

// --- the manager component -----------------------------------------------------------

SoundManager::AudioManagerInternal::AudioManagerInternal() { s_Instance = this; }

void SoundManager::AudioManagerInternal::Awake() {
    // The start-up pool is made whole, past the per-request growth cap.
    while (freeCount() < k_InitialInstances) RequireInstanceCount(k_InitialInstances);
}

void SoundManager::AudioManagerInternal::Start() { m_AudioListener = engine::FindObjectOfType<engine::AudioListener>(); }

int SoundManager::AudioManagerInternal::freeCount() const {
    return static_cast<int>(std::count_if(m_Free.begin(), m_Free.end(), Usable));
}

int SoundManager::AudioManagerInternal::instanceCount() const {
    return static_cast<int>(std::count_if(m_Made.begin(), m_Made.end(), Usable));
}

void SoundManager::AudioManagerInternal::RequireInstanceCount(int _count) {
    // Destroyed voices go first, or they would count towards the size and leave too few usable
    // ones.
    std::erase_if(m_Free, [](const engine::Ref<SoundInstance>& _i) { return !Usable(_i); });
    for (int made = 0; static_cast<int>(m_Free.size()) < _count && made < k_MaxGrowthPerRequest; ++made) {
        engine::Object* object = engine::CreateObject("SoundInstance");
        auto* instance = object->AddComponent<SoundInstance>();
        // This runs the voice's OnDisable, which does nothing while no configuration is set, so
        // the voice enters m_Free only once, below.
        object->SetActive(false);
        object->GetTransform().SetParent(&GetTransform(), false);
        m_Free.emplace_back(instance);
        m_Made.emplace_back(instance);
    }
}

SoundInstance* SoundManager::AudioManagerInternal::TakeFree() {
    while (!m_Free.empty()) {
        engine::Ref<SoundInstance> ref = m_Free.back();
        m_Free.pop_back();
        if (Usable(ref)) return ref.Get();
    }
    return nullptr;
}

SoundHandle SoundManager::AudioManagerInternal::Acquire(const std::shared_ptr<SoundCue>& _cue,
                                                        const glm::vec3& _position, bool _asOneShot) {
    SoundHandle handle;
    if (!_cue) return handle;
    handle.m_Id = m_HandleId++;

    m_ConfigCache.clear();
    _cue->GetSoundConfigs(m_ConfigCache);
    // Advances after the read and before any filtering, so a play that is culled or refused still
    // uses up its entry.
    _cue->Next();
    RequireInstanceCount(static_cast<int>(m_ConfigCache.size()));

    for (const std::shared_ptr<SoundConfig>& config : m_ConfigCache) {
        if (handle.m_Count >= SoundHandle::k_MaxInstances) break;
        if (!config) continue;
        if (_asOneShot && config->spatialBlend() > 0.0f) {
            const glm::vec3 d = _position - m_AudioListenerPosition;
            const float range = config->maxDistance();
            // The factor scales the squared distance: with a range of 10 the cut is at 150, about
            // 12.2 away. Culling comes before TryAlloc so that a skipped one-shot takes no place
            // in a limit.
            if (glm::dot(d, d) > k_OneShotCullFactor * range * range) continue;
        }
        if (!config->TryAlloc(m_AudioListenerPosition)) continue;
        SoundInstance* instance = TakeFree();
        if (instance == nullptr) {
            RequireInstanceCount(1);
            instance = TakeFree();
        }
        if (instance == nullptr) {
            // TryAlloc has already counted this voice; without the release its place would stay
            // taken.
            config->Release();
            continue;
        }
        // A voice returned and taken again before the next Update is still queued for reparenting;
        // left in, it would be pulled away from a parent set through the new handle.
        std::erase_if(m_Reparent, [instance](const engine::Ref<SoundInstance>& _i) { return _i.Get() == instance; });
        // A voice left under another object would sound (or not) there.
        if (instance->GetTransform().Parent() != &GetTransform()) instance->GetTransform().SetParent(&GetTransform(), false);
        instance->SetUp(config, _position);
        handle.AddInstance(instance);
        m_Unplayed.push_back({instance, handle.m_Id, engine::Time::FrameCount()});
    }
    return handle;
}

void SoundManager::AudioManagerInternal::Return(SoundInstance* _instance) {
    if (_instance == nullptr) return;
    // Listing a voice twice would let TakeFree give it to two sounds at once.
    const bool listed = std::any_of(m_Free.begin(), m_Free.end(),
                                    [_instance](const engine::Ref<SoundInstance>& _i) { return _i.Get() == _instance; });
    if (!listed) m_Free.emplace_back(_instance);
    // This can run inside the object's deactivation; the change of parent waits for Update.
    m_Reparent.emplace_back(_instance);
}

void SoundManager::AudioManagerInternal::Update() {
    // Without a listener the last known position stays in use.
    if (engine::AudioListener* listener = m_AudioListener.Get()) {
        m_AudioListenerPosition = listener->GetTransform().Position();
    }

    const int frame = engine::Time::FrameCount();
    std::erase_if(m_Unplayed, [frame](const Unplayed& _entry) {
        if (_entry.frame >= frame) return false;   // acquired in this frame: it may still be played
        SoundInstance* instance = _entry.instance.Get();
        // The voice may have been returned and handed out again since; a different id means that
        // it now belongs to a later handle.
        if (instance != nullptr && instance->id() == _entry.id && instance->config() &&
            !instance->GetObject().ActiveSelf()) {
            instance->ReturnToPool();
        }
        return true;
    });

    // Runs after the sweep above, so voices it returned are moved in the same update.
    for (auto it = m_Reparent.rbegin(); it != m_Reparent.rend(); ++it) {
        SoundInstance* instance = it->Get();
        if (instance != nullptr && instance->GetTransform().Parent() != &GetTransform()) {
            instance->GetTransform().SetParent(&GetTransform(), false);
        }
    }
    m_Reparent.clear();
}

void SoundManager::AudioManagerInternal::OnDestroy() {
    for (const engine::Ref<SoundInstance>& ref : m_Made) {
        SoundInstance* instance = ref.Get();
        if (instance == nullptr) continue;
        // Return appends to m_Free and m_Reparent but not to m_Made, so the loop stays valid; the
        // lists are cleared only afterwards.
        instance->ReturnToPool();
        // Voices placed under other objects belong to this pool and go with it.
        if (!instance->GetTransform().IsChildOf(GetTransform())) engine::Destroy(&instance->GetObject());
    }
    m_Made.clear();
    m_Free.clear();
    m_Reparent.clear();
    m_Unplayed.clear();
    m_ConfigCache.clear();
    // The constructor of a newer manager may have taken s_Instance over, and then it must stay.
    if (s_Instance.get().Get() == this) s_Instance = nullptr;
}

} // namespace Veskor::Framework
