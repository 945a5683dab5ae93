// The readers of the scene and bundle libraries: a file read on a plain
// path, a web request on an address, and an empty, loaded library (with a
// log line) whenever the manifest cannot be had, so nothing waits for ever.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "framework/flow/scenes/bundle_library.h"
#include "framework/flow/scenes/scene_library.h"
#include "tests/engine/support/local_http_server.h"
#include "tests/engine/support/temp_folder.h"

namespace Veskor::Framework {
namespace {

using testnet::LocalHttpServer;

// Gives the typed tests one set of names for the scene library, so that each test body is written
// once for both libraries. A further library would need a struct with these same members.
struct SceneLibraryKind {
    using Reader = SceneLibraryWebRequest;
    static constexpr const char* k_Owner = "SceneLibrary";
    static constexpr const char* k_ObjectName = "Zzz_SceneLibraryWebRequest";
    // Relative to the streaming-assets folder. It serves both as the file to write and as the end
    // of the requested address.
    static constexpr const char* k_Path = "scene_library.json";
    static constexpr const char* k_TwoRecords = R"({"m_List": [{"sceneName": "a"}, {"sceneName": "b"}]})";
    static void LoadAsync() { SceneLibrary::LoadAsync(); }
    static bool IsLoaded() { return SceneLibrary::isLoaded(); }
    // Goes through instance(), so the tests call it after IsLoaded() has been asserted.
    static size_t Count() { return SceneLibrary::instance()->m_List.size(); }
};

// The same members for the bundle library, whose manifest lies in a subfolder and whose records
// use another key.
struct BundleLibraryKind {
    using Reader = BundleLibraryWebRequest;
    static constexpr const char* k_Owner = "BundleLibrary";
    static constexpr const char* k_ObjectName = "Zzz_BundleLibraryWebRequest";
    static constexpr const char* k_Path = "bundles/bundle_library.json";
    static constexpr const char* k_TwoRecords = R"({"m_List": [{"bundleName": "a"}, {"bundleName": "b"}]})";
    static void LoadAsync() { BundleLibrary::LoadAsync(); }
    static bool IsLoaded() { return BundleLibrary::isLoaded(); }
    // The cast gives both kinds the same unsigned result, so the tests can compare with 2u.
    static size_t Count() { return static_cast<size_t>(BundleLibrary::GetManifestCount()); }
};

template <class TKind>
class LibraryReaderTest : public testing::Test {
protected:
    // The subfolder is made for both kinds, because writing the bundle manifest needs it. Tests on
    // an address replace this path with their own.
    void SetUp() override {
        engine::Paths::SetStreamingAssetsPath(m_Streaming.Path());
        ASSERT_TRUE(engine::Files::CreateDirectory(m_Streaming / "bundles"));
    }
    [[nodiscard]] std::string ManifestPath() const { return m_Streaming / TKind::k_Path; }

    testing_support::TempFolder m_Streaming;
};

using Kinds = testing::Types<SceneLibraryKind, BundleLibraryKind>;
TYPED_TEST_SUITE(LibraryReaderTest, Kinds);

TYPED_TEST(LibraryReaderTest, ReadsAPlainFileBeforeLoadAsyncReturns) {
    // The base class depends on the type parameter, so its members are found only through this->.
    ASSERT_TRUE(engine::Files::WriteAllText(this->ManifestPath(), TypeParam::k_TwoRecords));
    EXPECT_FALSE(TypeParam::IsLoaded());
    TypeParam::LoadAsync();
    // No frame has been stepped since the call, so the library must have been filled inside
    // LoadAsync.
    ASSERT_TRUE(TypeParam::IsLoaded());
    EXPECT_EQ(TypeParam::Count(), 2u);
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
}

TYPED_TEST(LibraryReaderTest, AMissingOrDamagedFileGivesAnEmptyLoadedLibrary) {
    // A missing file is an ordinary case and logs no error, unlike the damaged one below.
    TypeParam::LoadAsync();   // no file: quietly empty
    ASSERT_TRUE(TypeParam::IsLoaded());
    EXPECT_EQ(TypeParam::Count(), 0u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);

    // The text breaks off inside a record. It fails as JSON before any key is looked at, so one
    // text serves both kinds.
    ASSERT_TRUE(engine::Files::WriteAllText(this->ManifestPath(), R"({"m_List": [{"bundleName": )"));
    TypeParam::LoadAsync();
    EXPECT_EQ(TypeParam::Count(), 0u);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, std::string(TypeParam::k_Owner) + ": '" +
                                                                   this->ManifestPath() +
                                                                   "' is damaged (not JSON text), using an empty library"));
}

TYPED_TEST(LibraryReaderTest, EveryCallMakesAReaderObjectThatOutlivesSceneLoads) {
    engine::RegisterScene(0, "first", [] {});
    engine::RegisterScene(1, "second", [] {});
    engine::LoadScene(0);
    engine::StepFrame(1.0f / 60.0f);

    // Two calls must give two readers, although the first has already finished its work. Finding
    // both after the scene change also shows that a finished reader is not removed.
    TypeParam::LoadAsync();
    TypeParam::LoadAsync();
    engine::LoadScene(1);
    engine::StepFrame(1.0f / 60.0f);
    const auto readers = engine::FindObjectsOfType<typename TypeParam::Reader>();
    ASSERT_EQ(readers.size(), 2u);
    for (const auto* reader : readers) EXPECT_EQ(reader->Name(), TypeParam::k_ObjectName);
}

TYPED_TEST(LibraryReaderTest, FetchesAnAddressAndDecodesByTheByteOrderMark) {
    struct Case {
        const char* label;
        // A std::string and not a char pointer, because the UTF-16 body contains zero bytes and
        // would be cut at the first one.
        std::string body;
    };
    const std::string utf8 = TypeParam::k_TwoRecords;
    std::string utf16 = "\xFF\xFE";
    // The manifest is plain ASCII, so adding a zero byte after each character gives UTF-16
    // little-endian. The braces build a string of two characters; parentheses would mean a repeat
    // count and a character.
    for (char c : utf8) utf16 += std::string{c, '\0'};
    for (const Case& c : {Case{"utf-8 with mark", "\xEF\xBB\xBF" + utf8}, Case{"utf-16le", utf16}}) {
        SCOPED_TRACE(c.label);
        // Without the reset the library loaded in the first round would still be there, and the
        // check that nothing is loaded yet would fail in the second.
        engine::ResetWorld();
        LocalHttpServer server([&](const LocalHttpServer::Request&) {
            LocalHttpServer::Response response;
            response.body = c.body;
            return response;
        });
        ASSERT_TRUE(server.IsRunning());
        engine::Paths::SetStreamingAssetsPath(server.Url("/streaming"));

        TypeParam::LoadAsync();
        EXPECT_FALSE(TypeParam::IsLoaded());   // waits for the answer
        // The answer is taken in while frames are stepped, so the test steps them until the
        // library reports itself loaded.
        ASSERT_TRUE(testnet::StepFramesUntil([] { return TypeParam::IsLoaded(); }));
        EXPECT_EQ(TypeParam::Count(), 2u);
        const auto received = server.Received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "GET");
        EXPECT_EQ(received[0].target, std::string("/streaming/") + TypeParam::k_Path);
    }
}

TYPED_TEST(LibraryReaderTest, AFailedOrDamagedAnswerGivesAnEmptyLoadedLibraryAndALogLine) {
    struct Case {
        int status;
        const char* reason;
        const char* body;
        const char* line;
    };
    // The 404 carries "{}", which could pass for a valid empty manifest, so the log line is what
    // proves that the status was looked at. The last row is the reverse: a good status with a body
    // that is not JSON.
    for (const Case& c : {Case{404, "Not Found", "{}", "failed (HTTP/1.1 404 Not Found), using an empty library"},
                          Case{500, "Internal Server Error", "", "failed (HTTP/1.1 500 Internal Server Error)"},
                          Case{200, "OK", "<html>moved</html>", "is damaged (not JSON text), using an empty library"}}) {
        SCOPED_TRACE(c.status);
        // The single error expected below holds in each round only if the lines of the round
        // before are gone.
        engine::ResetWorld();
        LocalHttpServer server([&](const LocalHttpServer::Request&) {
            LocalHttpServer::Response response;
            response.status = c.status;
            response.reason = c.reason;
            response.body = c.body;
            return response;
        });
        ASSERT_TRUE(server.IsRunning());
        engine::Paths::SetStreamingAssetsPath(server.Url("/streaming"));

        TypeParam::LoadAsync();
        // Loaded must become true after a failure as well, or code waiting for the library would
        // never go on.
        ASSERT_TRUE(testnet::StepFramesUntil([] { return TypeParam::IsLoaded(); }));
        EXPECT_EQ(TypeParam::Count(), 0u);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, c.line));
        const std::string url = server.Url(std::string("/streaming/") + TypeParam::k_Path);
        ASSERT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
        const std::string& line = engine::Log::Lines().back().text;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // line begins with the owner's name.
        EXPECT_EQ(line.rfind(std::string(TypeParam::k_Owner) + ": ", 0), 0u) << line;
        EXPECT_NE(line.find("'" + url + "'"), std::string::npos) << line;
    }
}

TYPED_TEST(LibraryReaderTest, ARefusedConnectionGivesAnEmptyLoadedLibrary) {
    // Nothing answers on this port, so the request fails without any HTTP status.
    testnet::ClosedPort port;
    ASSERT_TRUE(port.IsValid());
    engine::Paths::SetStreamingAssetsPath(port.Url("/streaming"));

    TypeParam::LoadAsync();
    ASSERT_TRUE(testnet::StepFramesUntil([] { return TypeParam::IsLoaded(); }));
    EXPECT_EQ(TypeParam::Count(), 0u);
    // The text stops at the opening bracket, because the reason that follows comes from the failed
    // connection and is not fixed here.
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      std::string(TypeParam::k_Owner) + ": request for '" +
                                          port.Url(std::string("/streaming/") + TypeParam::k_Path) + "' failed ("));
}

} // namespace
} // namespace Veskor::Framework
