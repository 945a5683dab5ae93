// The cross-promotion cache file as the app finds it at start: any bytes are
// read, applied or rejected, and nothing is written or deleted outside the
// cache folder. The list routine waits offline, so nothing goes out.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/reachability.h"
#include "engine/storage/files.h"
#include "fuzz/scratch_folder.h"
#include "shell/crosspromo/crosspromo.h"

namespace {

// The app's save folder inside the run's scratch folder.
const std::string& Folder() {
    static const std::string& root = []() -> const std::string& {
        const std::string& scratch = ScratchFolder("crosspromo");
        std::filesystem::create_directories(scratch + "/savegame");
        return scratch;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& root = Folder();
    const std::string cache = root + "/savegame/crosspromo.sav";
    engine::ResetWorld();
    engine::Log::SetEcho(false);
    engine::Network::SetInternetReachability(engine::Reachability::NotReachable);
    // A picture of a banner the cache may name, to be kept or removed.
    (void)engine::Files::WriteAllBytes(root + "/savegame/1_a.jpg", std::span<const uint8_t>());
    if (!engine::Files::WriteAllBytes(cache, std::span<const uint8_t>(data, size))) std::abort();

    engine::CreateObject("CrossPromo")->AddComponent<CrossPromo>();
    CrossPromo::Options options;
    options.id = "fuzz";
    options.platform = CrossPromo::PlatformID::google;
    options.language = "en";
    options.pathSaveFile = cache;
    (void)CrossPromo::Init(options);
    (void)CrossPromo::GetBannerData();

    // Nothing but the cache folder below the root.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        if (path != root + "/savegame" && path.rfind(root + "/savegame/", 0) != 0) std::abort();
    }
    engine::ResetWorld();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(root + "/savegame", ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    return 0;
}
