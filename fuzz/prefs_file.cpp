// A preferences database from disk (damaged, foreign or hand-edited) must
// open or fall back without crashing, and every read must stay in bounds.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"

namespace {

// One scratch folder per run, removed at exit.
struct ScratchFolder {
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable string and holds
    // the real folder name afterwards.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "prefs_fuzz_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder = pattern;
        store = folder + "/prefs.sqlite";
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string folder;
    std::string store;
};

// The folder is made on the first call and the same path serves each later input, so each run must
// replace what the run before left there.
const std::string& StorePath() {
    static const ScratchFolder scratch;
    return scratch.store;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::string& path = StorePath();
    // The store is closed before its file is replaced, so no open connection still works on the
    // old content. The side files go too, or SQLite could apply a journal left by an earlier input
    // to the new bytes.
    engine::Prefs::Close();
    for (const char* suffix : {"-wal", "-shm", "-journal"}) ::unlink((path + suffix).c_str());
    if (!engine::Files::WriteAllBytes(path, std::span<const uint8_t>(data, size))) return 0;

    engine::Prefs::Open(path);
    for (const char* key : {"saveData", "saveDataVersion", "ItemStoreNew", "", "numStarts"}) {
        (void)engine::Prefs::HasKey(key);
        (void)engine::Prefs::GetInt(key, 1);
        (void)engine::Prefs::GetFloat(key, 1.0f);
        (void)engine::Prefs::GetString(key, "d");
    }
    // Writing and deleting also run on whatever Open made of the file, not just reading.
    engine::Prefs::SetString("saveData", "written");
    engine::Prefs::Save();
    engine::Prefs::DeleteKey("numStarts");
    engine::Prefs::DeleteAll();
    engine::Prefs::Close();
    return 0;
}
