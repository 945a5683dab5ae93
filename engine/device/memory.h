// engine/device/memory.h - memory statistics, garbage collection and unloading unused assets.
//
// The figures are 64-bit byte counts. The engine's reserved memory is the
// process's resident size as the system reports it; there is no managed
// heap here, so its size is 0. Both can be set (tests, a host that knows
// better). Collection has nothing to collect and only counts its calls.
//
//   const int64_t used = engine::Memory::TotalReservedBytes() + engine::Memory::ManagedHeapBytes();
//   co_await engine::Await(engine::Memory::UnloadUnusedAssets());
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/routine.h"

namespace engine {

class Memory {
public:
    // statistics
    [[nodiscard]] static int64_t TotalReservedBytes();
    static void SetTotalReservedBytes(int64_t bytes);   // below 0: measured again
    [[nodiscard]] static int64_t ManagedHeapBytes();
    static void SetManagedHeapBytes(int64_t bytes);

    // collection
    static void CollectGarbage();
    [[nodiscard]] static int GarbageCollections();      // calls since the world began

    // Forgets every texture nobody holds; done when it returns.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    [[nodiscard]] static int UnloadUnusedAssetsCalls();
};

} // namespace engine
