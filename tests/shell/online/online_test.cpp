// The shell's save folder, the online state, objects shown by it, and the
// remote debug log's batching against a server the test starts on 127.0.0.1.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/net/reachability.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "shell/online/conditional_active.h"
#include "shell/online/internal_path.h"
#include "shell/online/online_debug.h"
#include "shell/online/online_tester.h"
#include "tests/engine/support/local_http_server.h"

namespace {

using testnet::LocalHttpServer;
using testnet::StepFramesUntil;

// The tests set the outside state, such as reachability, the files directory or a server address,
// then step frames of a sixtieth of a second and read what the shell classes made of it. Much of
// that result is static: the cached save path, the online flag with its callbacks, and the
// collected log lines. The log tests write through the static functions of OnlineDebug, while a
// component in the world does the posting. They then compare the decoded form bodies the local
// server received.
constexpr float kStep = 1.0f / 60;

// Time is counted in steps, not by the clock: 0.5 gives about 30 frames. Rounding in the float sum
// can add one more, so callers should not rely on an exact frame count.
void StepSeconds(float _seconds) {
    for (float t = 0.0f; t < _seconds; t += kStep) engine::StepFrame(kStep);
}

// A folder of its own for each test, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the six X characters in place, which is why it gets
        // the string's own buffer.
        path_ = (std::filesystem::temp_directory_path() / "shell-online-XXXXXX").string();
        // An empty path marks the failure: the test asserts on it, and the destructor then removes
        // nothing.
        if (::mkdtemp(path_.data()) == nullptr) path_.clear();
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// name=value pairs of a url-encoded form body.
std::vector<std::pair<std::string, std::string>> FormFields(const std::string& _body) {
    const auto decode = [](std::string_view _text) {
        std::string out;
        for (size_t i = 0; i < _text.size(); ++i) {
            if (_text[i] == '+') {
                out += ' ';
            } else if (_text[i] == '%' && i + 2 < _text.size()) {
                // Two hex digits make one byte: "%2B" gives 0x2B, a plus sign, and "%0A" a line
                // break. The index moves on by two here and by one in the loop header. A percent
                // sign without two characters after it is copied as it stands.
                out += static_cast<char>(std::stoi(std::string(_text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += _text[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    // For "a=1&b=2" the pairs start at 0 and 4, and the next start, 8, is past the size of 7 and
    // ends the loop. Because equality still counts, an empty body gives one pair of empty strings,
    // which a comparison will show.
    while (start <= _body.size()) {
        size_t end = _body.find('&', start);
        if (end == std::string::npos) end = _body.size();
        const std::string_view pair = std::string_view(_body).substr(start, end - start);
        const size_t eq = pair.find('=');
        // Splitting comes before decoding, so an encoded "&" or "=" inside a value does not cut
        // it. A pair without "=" becomes a name with an empty value.
        fields.emplace_back(decode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1)));
        start = end + 1;
    }
    return fields;
}

TEST(InternalPath, SavegameFolderInsideTheFilesDirectory) {
    TempFolder temp;
    ASSERT_FALSE(temp.Path().empty());
    // The directory may be reported with or without a trailing slash; both must give a path with a
    // single separator.
    for (const std::string& reported : {temp.Path() + "/files", temp.Path() + "/files/"}) {
        SCOPED_TRACE(reported);
        // GetPath keeps its first result, so the flag is cleared to make it work the path out
        // again for this form.
        InternalPath::initialized = false;
        engine::Device::SetFilesDirectory(reported);
        EXPECT_EQ(InternalPath::GetPath(), temp.Path() + "/files/savegame/");
        EXPECT_EQ(InternalPath::GetPath("crosspromo.sav"), temp.Path() + "/files/savegame/crosspromo.sav");
        EXPECT_TRUE(engine::Files::DirectoryExists(temp.Path() + "/files/savegame"));
    }
    // Worked out once per run: a later report changes nothing.
    engine::Device::SetFilesDirectory(temp.Path() + "/other");
    EXPECT_EQ(InternalPath::GetPath(), temp.Path() + "/files/savegame/");
}

TEST(OnlineTester, LogsEachChangeAndCallsBackInOrder) {
    // Set before the tester exists, so its first check finds the network offline. The flag then
    // stays false, and neither a callback nor a log line is expected.
    engine::Network::SetInternetReachability(engine::Reachability::NotReachable);
    engine::ConstructBatch([] { engine::CreateObject("Tester")->AddComponent<OnlineTester>(); });
    std::vector<std::string> calls;
    OnlineTester::AddCallback([&](bool _online) { calls.push_back(std::string("a:") + (_online ? "on" : "off")); });
    // The returned number is the handle for RemoveCallback further down.
    const int second = OnlineTester::AddCallback([&](bool _online) { calls.push_back(std::string("b:") + (_online ? "on" : "off")); });
    engine::StepFrame(kStep);
    EXPECT_FALSE(OnlineTester::online);

    engine::Network::SetInternetReachability(engine::Reachability::ViaCarrier);
    engine::StepFrame(kStep);
    // A second frame in the same state must not report the change again.
    engine::StepFrame(kStep);
    EXPECT_TRUE(OnlineTester::online);
    OnlineTester::RemoveCallback(second);
    engine::Network::SetInternetReachability(engine::Reachability::NotReachable);
    engine::StepFrame(kStep);
    engine::Network::SetInternetReachability(engine::Reachability::ViaLocalArea);
    engine::StepFrame(kStep);

    // "b" was removed after the first change, so it appears once, and behind "a" because it was
    // added later. "a" goes on to see the drop and the return.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:on", "b:on", "a:off", "a:on"}));
    std::vector<std::string> changes;
    for (const engine::LogLine& line : engine::Log::Lines()) {
        // Other lines may be in the log as well; the prefix picks out the reported changes.
        if (line.text.rfind("OnlineTester: now", 0) == 0) changes.push_back(line.text);
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"OnlineTester: now online", "OnlineTester: now offline",
                                                 "OnlineTester: now online"}));
}

TEST(OnlineTester, FirstCheckWhenItStartsCallsNobody) {
    engine::ConstructBatch([] { engine::CreateObject("Tester")->AddComponent<OnlineTester>(); });
    int calls = 0;
    // Added before the frame is stepped, so a count of 0 means the first check passed nothing on,
    // not that the callback came too late. Being online at the start is still logged as a change.
    OnlineTester::AddCallback([&](bool) { ++calls; });
    engine::StepFrame(kStep);
    EXPECT_TRUE(OnlineTester::online);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::Log::Contains("OnlineTester: now online"));
}

TEST(ConditionalActive, ShowsItsObjectsOnlyInItsState) {
    engine::Network::SetInternetReachability(engine::Reachability::NotReachable);
    engine::Object* offlineHint = nullptr;
    engine::Object* storeButton = nullptr;
    engine::ConstructBatch([&] {
        engine::CreateObject("Tester")->AddComponent<OnlineTester>();
        offlineHint = engine::CreateObject("OfflineHint");
        storeButton = engine::CreateObject("StoreButton");
        // Each component sits on an object apart from the ones it lists, so hiding those does not
        // switch off its own object.
        auto* offline = engine::CreateObject("Offline")->AddComponent<ConditionalActive>();
        offline->type = ConditionalActiveType::offline;
        offline->objects = {offlineHint};
        auto* online = engine::CreateObject("Online")->AddComponent<ConditionalActive>();
        online->type = ConditionalActiveType::online;
        online->objects = {storeButton};
    });
    engine::StepFrame(kStep);
    EXPECT_TRUE(offlineHint->ActiveSelf());
    EXPECT_FALSE(storeButton->ActiveSelf());

    engine::Network::SetInternetReachability(engine::Reachability::ViaLocalArea);
    // One frame has to be enough for the tester to notice the change and for both components to
    // follow it.
    engine::StepFrame(kStep);
    EXPECT_FALSE(offlineHint->ActiveSelf());
    EXPECT_TRUE(storeButton->ActiveSelf());
}

class OnlineDebugTest : public testing::Test {
protected:
    // A member of the fixture, so each test gets a new server and its count of received posts
    // starts at zero.
    LocalHttpServer server{[](const LocalHttpServer::Request&) { return LocalHttpServer::Response{}; }, 16};

    OnlineDebug* MakeLog(const std::string& _url) {
        OnlineDebug* remote = nullptr;
        // The address and project are written inside the batch, so they are set before the
        // component wakes and sends its reset.
        engine::ConstructBatch([&] {
            remote = engine::CreateObject("OnlineDebug")->AddComponent<OnlineDebug>();
            remote->url = _url;
            remote->project = "park";
        });
        return remote;
    }
    bool WaitForPosts(size_t _count) {
        // Waiting for nothing in flight as well lets a surplus post arrive before the caller
        // checks the exact count.
        return StepFramesUntil([&] { return server.Received().size() >= _count && engine::WebRequest::InFlightCount() == 0; });
    }
};

TEST_F(OnlineDebugTest, LinesBeforeAnyComponentWokeAreNotCollected) {
    OnlineDebug::Log("too early");
    OnlineDebug::LogWarning("warned");
    OnlineDebug::LogError("failed");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "too early"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "warned"));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "failed"));
    // Collected text can be in either of the two buffers, so both are checked.
    EXPECT_EQ(OnlineDebug::messages.get()[0], "");
    EXPECT_EQ(OnlineDebug::messages.get()[1], "");
}

TEST_F(OnlineDebugTest, PostsAResetThenBatchesLinesAboutOnceASecond) {
    ASSERT_TRUE(server.IsRunning());
    MakeLog(server.Url("/debug"));
    OnlineDebug::Log("first");
    // Half a second is well short of the posting interval, so the line logged above must still be
    // waiting.
    StepSeconds(0.5f);
    ASSERT_TRUE(WaitForPosts(1));
    EXPECT_EQ(server.Received().size(), 1u);   // nothing but the reset within the first second

    // Returns soon after the second post, so the interval has only just begun again and the next
    // half second should stay quiet.
    ASSERT_TRUE(WaitForPosts(2));
    // Three lines in one frame, right after a post: they wait for the next one.
    OnlineDebug::Log("a");
    OnlineDebug::LogWarning("b");
    OnlineDebug::LogError("c");
    StepSeconds(0.5f);
    EXPECT_EQ(server.Received().size(), 2u);
    ASSERT_TRUE(WaitForPosts(3));

    const auto received = server.Received();
    // Stops the test here if a post is missing, since the lines below index up to 2.
    ASSERT_EQ(received.size(), 3u);
    using Fields = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/debug");
    EXPECT_EQ(FormFields(received[0].body), (Fields{{"project", "park"}, {"action", "reset"}}));
    EXPECT_EQ(FormFields(received[1].body), (Fields{{"project", "park"}, {"action", "message"}, {"value", "first\n"}}));
    // The level is not sent: all three lines arrive as plain text in the order they were logged,
    // each ended by a line break.
    EXPECT_EQ(FormFields(received[2].body), (Fields{{"project", "park"}, {"action", "message"}, {"value", "a\nb\nc\n"}}));
    EXPECT_EQ(OnlineDebug::messages.get()[0], "");
    EXPECT_EQ(OnlineDebug::messages.get()[1], "");
}

TEST(OnlineDebugStalled, OnePostInFlightAndTheLinesMeanwhileGoInTheNext) {
    // The server takes the reset, then holds the first batch unanswered until released.
    std::atomic<bool> release{false};
    LocalHttpServer server([&release](const LocalHttpServer::Request& _request) {
        const bool firstBatch = _request.body.find("action=message") != std::string::npos &&
                                _request.body.find("first") != std::string::npos;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (firstBatch && !release && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return LocalHttpServer::Response{};
    });
    ASSERT_TRUE(server.IsRunning());
    engine::ConstructBatch([&] {
        auto* remote = engine::CreateObject("OnlineDebug")->AddComponent<OnlineDebug>();
        remote->url = server.Url("/debug");
        remote->project = "park";
    });
    OnlineDebug::Log("first");
    // The reset, then the first batch, which stalls.
    ASSERT_TRUE(StepFramesUntil([&] { return server.Received().size() == 2; }));

    // Five seconds of lines against the stalled server.
    std::string meanwhile;
    int mostInFlight = 0;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame % 30 == 0) {
            const std::string line = "line " + std::to_string(frame / 30);
            OnlineDebug::Log(line);
            meanwhile += line + "\n";
        }
        engine::StepFrame(kStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mostInFlight = std::max(mostInFlight, engine::WebRequest::InFlightCount());
    }
    EXPECT_EQ(mostInFlight, 1);
    EXPECT_EQ(server.Received().size(), 2u);

    release = true;
    ASSERT_TRUE(StepFramesUntil(
        [&] { return server.Received().size() >= 3 && engine::WebRequest::InFlightCount() == 0; }));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 3u);
    using Fields = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(FormFields(received[1].body), (Fields{{"project", "park"}, {"action", "message"}, {"value", "first\n"}}));
    EXPECT_EQ(FormFields(received[2].body), (Fields{{"project", "park"}, {"action", "message"}, {"value", meanwhile}}));
}

TEST_F(OnlineDebugTest, NoIdlePostsAndNoneWithoutAnAddress) {
    MakeLog("");
    OnlineDebug::Log("kept nowhere");
    // Longer than the interval of about a second, so a post would have been due by now. The line
    // must be dropped, not kept for later.
    StepSeconds(1.2f);
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
    EXPECT_EQ(OnlineDebug::messages.get()[0] + OnlineDebug::messages.get()[1], "");

    engine::ResetWorld();
    engine::Log::SetEcho(false);
    MakeLog(server.Url("/debug"));
    // Room for about three intervals, in which an empty buffer must cause no post.
    StepSeconds(3.0f);
    ASSERT_TRUE(WaitForPosts(1));
    EXPECT_EQ(server.Received().size(), 1u);   // the reset only: nothing to send, nothing sent
}

} // namespace
