// framework/flow/loading/load_buffer_worker.h - the worker thread that reads bundle files into the load buffer.
//
// The scene loader hands the worker one bundle path at a time, with the
// size the bundle library lists for it; the worker reads that many bytes from
// the file into the start of the shared buffer, records how it went and
// clears the path. The path is the whole hand-over: the loader sets it (after
// the size and the buffer) only while it is clear, and reads the buffer and
// the outcome only after it sees it clear again; the worker touches them
// only between seeing the path set and clearing it. The path is published
// with release ordering and read with acquire ordering on both sides, so
// what each side wrote before is visible to the other.
//
// The worker reads nothing but what it is handed: the bundle library stays
// the main loop's, which looks the size up. An unlisted bundle (no size), a
// listed size that does not fit the buffer or the file, or a file that
// cannot be read ends the hand-over with a failure and an error text, so
// the loader never waits for a read that cannot come. Every pass of the
// worker's loop sleeps 16 ms, busy or idle.
//
//   LoadBufferWorker worker;
//   worker.Request(path, manifest->bundleSize, buffer);
//   while (worker.IsBusy()) co_await engine::NextFrame{};
//   if (worker.outcome().ok) LoadFromMemory(buffer, worker.outcome().size);
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Veskor::Framework {

class LoadBufferWorker {
public:
    static constexpr int k_SleepMilliseconds = 16;

    // How the last hand-over went; read only while the worker is not busy.
    struct Outcome {
        bool ok = false;
        int64_t size = 0;      // bytes now at the start of the buffer
        std::string error;     // why not, when not ok
    };

    LoadBufferWorker();    // starts the thread
    ~LoadBufferWorker();   // aborts and joins
    LoadBufferWorker(const LoadBufferWorker&) = delete;
    LoadBufferWorker& operator=(const LoadBufferWorker&) = delete;

    // the main loop's side
    // Hands over a path, the bundle's listed size (nothing: not listed) and
    // the buffer to fill; false (nothing handed over) while the last one is
    // in work.
    bool Request(std::string _path, std::optional<int64_t> _listedSize, std::shared_ptr<std::vector<uint8_t>> _buffer);
    [[nodiscard]] bool IsBusy() const;
    [[nodiscard]] const Outcome& outcome() const { return m_Outcome; }
    // Tells the thread to end after its current pass and waits for it.
    void Abort();

    // The file name without folder and extension ("bundles/ui.bundle" -> "ui").
    [[nodiscard]] static std::string BundleNameOf(std::string_view _path);
    // The read itself, on whichever thread calls it: the listed size of the
    // bundle at `_path` (nothing: not listed) into the start of `_buffer`.
    [[nodiscard]] static Outcome ReadBundle(const std::string& _path, std::optional<int64_t> _listedSize,
                                            std::vector<uint8_t>& _buffer);

private:
    void Run();

    // set with the path, before it
    std::optional<int64_t> m_ListedSize;
    std::shared_ptr<std::vector<uint8_t>> m_Buffer;
    // The path in work; null while the worker is idle or done. Owned by the
    // side that last stored it: the loader creates it, the worker deletes it.
    std::atomic<std::string*> m_ThreadLoadPath{nullptr};
    std::atomic<bool> m_ThreadAbort{false};
    Outcome m_Outcome;     // written by the worker before it clears the path
    std::thread m_LoadThread;
};

} // namespace Veskor::Framework
