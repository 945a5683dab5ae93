/*
 * Holds one back end for all callers and passes the static saves and loads to it. The choice is
 * made either by a component waking up or by the first static call, whichever comes first.
 */
#include "framework/foundation/storage/save_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "framework/foundation/platform/commandline.h"
#include "framework/foundation/storage/save_manager_backends.h"

namespace Veskor::Framework {

void SaveManager::Awake() {
    if (!Commandline::GetBool("-SaveManagerEnabled", true)) s_Instance = std::make_shared<SaveManagerNull>();
    // Fills only an empty slot, so a back end already in use survives the waking of a second
    // component; Initialize then runs on it once more.
    if (!s_Instance.get()) s_Instance = std::make_shared<SaveManagerStandalone>();
    engine::DontDestroyOnLoad(&GetObject());
    s_Instance.get()->Initialize();
}

ISaveManager& SaveManager::Require() {
    if (!s_Instance.get()) {
        if (!engine::FindObjectOfType<SaveManager>(true)) {
            engine::CreateObject("Zzz_SaveManager")->AddComponent<SaveManager>();
        }
        // A component whose object has never been active has not chosen yet.
        if (!s_Instance.get()) s_Instance = std::make_shared<SaveManagerStandalone>();
    }
    return *s_Instance.get();
}

bool SaveManager::Save(std::string_view _fileName, std::span<const uint8_t> _bytes) {
    return Require().Save(_fileName, _bytes);
}

bool SaveManager::Load(std::string_view _fileName, std::vector<uint8_t>& _bytes) {
    std::optional<std::vector<uint8_t>> loaded = Require().Load(_fileName);
    if (!loaded) return false;
    // The caller's vector is replaced only on success; after a failed load it still holds its
    // former content.
    _bytes = std::move(*loaded);
    return true;
}

} // namespace Veskor::Framework
