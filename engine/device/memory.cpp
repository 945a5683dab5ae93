/*
 * Reports memory figures that are either set or, for reserved memory, measured at each call, and
 * counts collection and unload requests. Unloading does its work before returning and hands back
 * an operation that is already complete.
 */
#include "engine/device/memory.h"

#include <fstream>

#include <unistd.h>

#include "engine/core/reset.h"
#include "engine/image/texture.h"

namespace engine {
namespace {

struct MemoryState {
    int64_t reserved = -1;       // -1: measured
    int64_t managedHeap = 0;
    int collections = 0;
    int unloads = 0;
};

MemoryState& S() {
    static MemoryState state;
    return state;
}

// Registered while the program's statics are initialised, not on first use as a static inside S
// would be.
const bool kResetRegistered = (RegisterReset([] { S() = MemoryState{}; }), true);

// Resident pages of this process (the second figure of /proc/self/statm).
int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0;
    int64_t resident = 0;
    if (!(statm >> size >> resident)) return 0;
    // The figure is in pages: 1000 pages of 4096 bytes give 4096000.
    return resident * static_cast<int64_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace

int64_t Memory::TotalReservedBytes() { return S().reserved >= 0 ? S().reserved : ResidentBytes(); }
// All negative values become the -1 marker; 0 is a real setting and is reported as 0.
void Memory::SetTotalReservedBytes(int64_t bytes) { S().reserved = bytes < 0 ? -1 : bytes; }
int64_t Memory::ManagedHeapBytes() { return S().managedHeap; }
void Memory::SetManagedHeapBytes(int64_t bytes) { S().managedHeap = bytes; }

void Memory::CollectGarbage() { ++S().collections; }
int Memory::GarbageCollections() { return S().collections; }

std::shared_ptr<AsyncOperation> Memory::UnloadUnusedAssets() {
    ++S().unloads;
    UnloadUnusedTextures();
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

int Memory::UnloadUnusedAssetsCalls() { return S().unloads; }

} // namespace engine
