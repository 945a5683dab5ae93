/*
 * Reads bundle files on a thread that lives as long as the object. Request fills in the size and
 * buffer before it publishes a heap-allocated path; Run polls for that path, passes it to
 * ReadBundle and nulls it once the outcome is stored. ReadBundle uses no members, so the main loop
 * can also call it directly. Failures come back as an error text in the outcome.
 */
#include "framework/flow/loading/load_buffer_worker.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace Veskor::Framework {

// The thread may enter Run at once, so m_LoadThread has to stay the last member declared: the
// path, flag and outcome are then built before it.
LoadBufferWorker::LoadBufferWorker() : m_LoadThread([this] { Run(); }) {}

LoadBufferWorker::~LoadBufferWorker() {
    Abort();
    // Frees a path that was requested but never picked up; after the join no other thread can
    // delete it.
    delete m_ThreadLoadPath.exchange(nullptr, std::memory_order_acquire);
}

bool LoadBufferWorker::Request(std::string _path, std::optional<int64_t> _listedSize,
                               std::shared_ptr<std::vector<uint8_t>> _buffer) {
    if (IsBusy()) return false;
    m_Outcome = Outcome{};
    m_ListedSize = _listedSize;
    // A null buffer becomes an empty one, so Run can dereference it and ReadBundle rejects any
    // positive size.
    m_Buffer = _buffer ? std::move(_buffer) : std::make_shared<std::vector<uint8_t>>();
    m_ThreadLoadPath.store(new std::string(std::move(_path)), std::memory_order_release);
    return true;
}

bool LoadBufferWorker::IsBusy() const { return m_ThreadLoadPath.load(std::memory_order_acquire) != nullptr; }

void LoadBufferWorker::Abort() {
    m_ThreadAbort.store(true, std::memory_order_release);
    if (m_LoadThread.joinable()) m_LoadThread.join();
}

std::string LoadBufferWorker::BundleNameOf(std::string_view _path) {
    return std::filesystem::path(_path).stem().string();
}

void LoadBufferWorker::Run() {
    while (!m_ThreadAbort.load(std::memory_order_acquire)) {
        if (std::string* path = m_ThreadLoadPath.load(std::memory_order_acquire)) {
            m_Outcome = ReadBundle(*path, m_ListedSize, *m_Buffer);
            delete path;
            m_ThreadLoadPath.store(nullptr, std::memory_order_release);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(k_SleepMilliseconds));
    }
}

LoadBufferWorker::Outcome LoadBufferWorker::ReadBundle(const std::string& _path, std::optional<int64_t> _listedSize,
                                                       std::vector<uint8_t>& _buffer) {
    Outcome outcome;
    const std::string name = BundleNameOf(_path);
    if (!_listedSize) {
        outcome.error = "bundle '" + name + "' is not in the bundle library";
        return outcome;
    }
    const int64_t size = *_listedSize;
    // Zero and negative sizes are ruled out before the cast to unsigned.
    if (size <= 0 || static_cast<uint64_t>(size) > _buffer.size()) {
        outcome.error = "bundle '" + name + "' lists " + std::to_string(size) + " bytes, which do not fit the buffer";
        return outcome;
    }
    std::error_code error;
    const uintmax_t fileSize = std::filesystem::file_size(_path, error);
    if (error || fileSize < static_cast<uintmax_t>(size)) {
        outcome.error = "bundle file '" + _path + "' is missing or shorter than its listed " + std::to_string(size) +
                        " bytes";
        return outcome;
    }
    std::ifstream file(_path, std::ios::binary);
    file.read(reinterpret_cast<char*>(_buffer.data()), static_cast<std::streamsize>(size));
    // Catches a file that could not be opened, or shrank after the size check.
    if (!file || file.gcount() != static_cast<std::streamsize>(size)) {
        outcome.error = "bundle file '" + _path + "' could not be read";
        return outcome;
    }
    outcome.ok = true;
    outcome.size = size;
    return outcome;
}

} // namespace Veskor::Framework
