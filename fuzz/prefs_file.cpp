// A preferences database from disk (damaged, foreign or hand-edited) must
// open or fall back without crashing, and every read must stay in bounds.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "fuzz/scratch_folder.h"

namespace {

const std::string& StorePath() {
    // Made at the first call and kept until exit, so later inputs reuse one path and the returned
    // reference stays valid between them.
    static const std::string store = ScratchFolder("prefs") + "/prefs.sqlite";
    return store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::string& path = StorePath();
    engine::Prefs::Close();
    // SQLite keeps these side files next to the database. Left over from the previous input, they
    // could be replayed into the new bytes, and a result would then depend on the input before it.
    // The store is closed first so that it no longer has them open.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
    if (!engine::Files::WriteAllBytes(path, std::span<const uint8_t>(data, size))) return 0;

    engine::Prefs::Open(path);
    for (const char* key : {"saveData", "saveDataVersion", "ItemStoreNew", "", "numStarts"}) {
        (void)engine::Prefs::HasKey(key);
        (void)engine::Prefs::GetInt(key, 1);
        (void)engine::Prefs::GetFloat(key, 1.0f);
        (void)engine::Prefs::GetString(key, "d");
    }
    engine::Prefs::SetString("saveData", "written");
    engine::Prefs::Save();
    engine::Prefs::DeleteKey("numStarts");
    engine::Prefs::DeleteAll();
    engine::Prefs::Close();
    return 0;
}
