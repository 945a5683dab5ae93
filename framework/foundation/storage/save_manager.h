// framework/foundation/storage/save_manager.h - saving and loading named blocks of bytes.
//
// A SaveManager component picks a back end when it is created; the class-wide
// Save and Load then go through it. The first Save or Load without one makes
// the component itself, on an object "Zzz_SaveManager" kept across scene loads.
//
//   SaveManager::Save("profile", bytes);
//   std::vector<uint8_t> loaded;
//   if (SaveManager::Load("profile", loaded)) Restore(loaded);
//
// Back ends (save_manager_backends.h): a file per block with a fixed header
// (SaveManagerStandalone, the one chosen), nothing (SaveManagerNull, when the
// switch "-SaveManagerEnabled" is false), hexadecimal text in the preferences
// (SaveManagerPrefs) and a console stand-in that keeps nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reset.h"

namespace Veskor::Framework {

class ISaveManager {
public:
    virtual ~ISaveManager() = default;
    virtual void Initialize() = 0;
    // False (with a log line) when the bytes could not be stored.
    virtual bool Save(std::string_view _fileName, std::span<const uint8_t> _bytes) = 0;
    // The stored bytes, or nothing when there are none or they are damaged.
    [[nodiscard]] virtual std::optional<std::vector<uint8_t>> Load(std::string_view _fileName) = 0;
};

class SaveManager : public engine::Component {
public:
    void Awake() override;

    // through the chosen back end
    static bool Save(std::string_view _fileName, std::span<const uint8_t> _bytes);
    // True when bytes were obtained (an empty block counts).
    static bool Load(std::string_view _fileName, std::vector<uint8_t>& _bytes);

    // The chosen back end; null before the first component.
    [[nodiscard]] static ISaveManager* instance() { return s_Instance.get().get(); }

private:
    static ISaveManager& Require();

    static inline engine::ClassStatic<std::shared_ptr<ISaveManager>> s_Instance{nullptr};
};

} // namespace Veskor::Framework
