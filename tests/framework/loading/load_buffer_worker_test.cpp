// The worker thread's hand-over: the loader reads the buffer only after the
// path is clear, and then sees every byte the worker wrote; the worker reads
// nothing of the loader's but what it was handed. Run many times
// over here, and once more in a ThreadSanitizer build (tests/CMakeLists.txt),
// which reports any access the hand-over does not order.
#include "framework/flow/loading/load_buffer_worker.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

namespace Veskor::Framework {
namespace {

// A temporary folder named after the process id, so test processes running side by side do not
// share files. Two instances in one process would share the path, so one must be gone before the
// next is made.
class WorkerFolder {
public:
    WorkerFolder() {
        m_Path = std::filesystem::temp_directory_path() / ("load-buffer-worker-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Path);
    }
    ~WorkerFolder() {
        // The overload with an error code reports a failed removal through it instead of throwing,
        // which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    WorkerFolder(const WorkerFolder&) = delete;
    WorkerFolder& operator=(const WorkerFolder&) = delete;

    // The stream closes when the function returns, so the whole file is written out before the
    // caller can hand its path to the worker.
    std::string Write(const std::string& _file, const std::vector<uint8_t>& _bytes) const {
        const std::string path = (m_Path / _file).string();
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(_bytes.data()), static_cast<std::streamsize>(_bytes.size()));
        return path;
    }

private:
    std::filesystem::path m_Path;
};

// The outcome, the buffer and the table of sizes may be touched only after this returns; until
// then they belong to the worker thread.
void WaitUntilIdle(const LoadBufferWorker& _worker) {
    while (_worker.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(LoadBufferWorkerTest, EveryHandOverShowsTheWholeFileOnceThePathIsClear) {
    const WorkerFolder folder;
    // The bundle library's sizes stay the main thread's: it looks the size up,
    // hands it over with the path and changes its library while the worker
    // reads, which the worker must not see (nor ThreadSanitizer report).
    std::map<std::string, int64_t, std::less<>> library;
    LoadBufferWorker worker;
    auto buffer = std::make_shared<std::vector<uint8_t>>(4096);
    constexpr int k_Rounds = 60;
    for (int round = 0; round < k_Rounds; ++round) {
        const size_t size = 1 + static_cast<size_t>(round) * 61 % 4096;
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(round * 7 + static_cast<int>(i));
        const std::string name = "bundle" + std::to_string(round % 3);
        const std::string path = folder.Write(name + ".bundle", bytes);
        library[name] = static_cast<int64_t>(size);

        ASSERT_TRUE(worker.Request(path, library[name], buffer));
        EXPECT_FALSE(worker.Request(path, library[name], buffer)) << "a second path waits for the first";
        library.erase(name);   // while the worker reads
        WaitUntilIdle(worker);
        ASSERT_TRUE(worker.outcome().ok) << worker.outcome().error;
        ASSERT_EQ(worker.outcome().size, static_cast<int64_t>(size));
        ASSERT_TRUE(std::equal(bytes.begin(), bytes.end(), buffer->begin())) << "round " << round;
    }
}

TEST(LoadBufferWorkerTest, AReadThatCannotBeDoneEndsTheHandOverWithAReason) {
    const WorkerFolder folder;
    const std::string small = folder.Write("small.bundle", std::vector<uint8_t>(10, 1));
    const std::string big = folder.Write("big.bundle", std::vector<uint8_t>(100, 2));
    LoadBufferWorker worker;
    auto buffer = std::make_shared<std::vector<uint8_t>>(64, 0);
    struct Case {
        std::string path;
        std::optional<int64_t> listedSize;
        std::string reason;
    };
    const std::vector<Case> cases{
        {folder.Write("unlisted.bundle", {1, 2, 3}), std::nullopt, "bundle 'unlisted' is not in the bundle library"},
        {small, 20, "is missing or shorter than its listed 20 bytes"},   // more than the file holds
        {big, 100, "bundle 'big' lists 100 bytes, which do not fit the buffer"},
        {small.substr(0, small.size() - 12) + "missing.bundle", 5, "is missing or shorter"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(worker.Request(c.path, c.listedSize, buffer));
        WaitUntilIdle(worker);
        EXPECT_FALSE(worker.outcome().ok) << c.path;
        EXPECT_NE(worker.outcome().error.find(c.reason), std::string::npos) << worker.outcome().error;
    }
    EXPECT_EQ(*buffer, std::vector<uint8_t>(64, 0));   // nothing written by failed reads
}

TEST(LoadBufferWorkerTest, TheBundleNameIsTheFileNameWithoutExtension) {
    EXPECT_EQ(LoadBufferWorker::BundleNameOf("/data/bundles/ui.bundle"), "ui");
    // A name without an extension comes back whole; only the folder is taken off.
    EXPECT_EQ(LoadBufferWorker::BundleNameOf("bundles/game_park"), "game_park");
}

TEST(LoadBufferWorkerTest, AbortEndsTheThreadWhileIdle) {
    LoadBufferWorker worker;
    const auto start = std::chrono::steady_clock::now();
    worker.Abort();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(worker.IsBusy());
}

} // namespace
} // namespace Veskor::Framework
