// The command-line reader component: a web GET where the streaming-assets
// folder is an address, a file read elsewhere; failures are ignored and no
// switch is taken in.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/net/web_request.h"
#include "engine/storage/files.h"
#include "framework/foundation/platform/commandline.h"
#include "tests/engine/support/local_http_server.h"
#include "tests/engine/support/temp_folder.h"

namespace Veskor::Framework {
namespace {

using testnet::LocalHttpServer;

// Each call makes a new object for the reader and gives it no name, so the name looked up in the
// last test has to come from the component itself.
Commandline::CommandlineWebRequest* MakeReader() {
    return engine::CreateObject()->AddComponent<Commandline::CommandlineWebRequest>();
}

TEST(CommandlineWebRequestTest, FetchesTheFileByAddressAndKeepsNoSwitch) {
    struct Case {
        int status;
        const char* reason;
    };
    // Success and failure share one set of expectations: a 200 must leave as little behind as a
    // 404.
    for (const Case& c : {Case{200, "OK"}, Case{404, "Not Found"}}) {
        SCOPED_TRACE(c.status);
        // Reset before the new server and path are set up, so the first round's reader and request
        // cannot count in the second.
        engine::ResetWorld();
        LocalHttpServer server([&](const LocalHttpServer::Request&) {
            LocalHttpServer::Response response;
            response.status = c.status;
            response.reason = c.reason;
            // The body holds two well-formed switches behind a byte-order mark. Finding neither
            // later therefore means the text was not taken in, not that there was nothing to read.
            response.body = "\xEF\xBB\xBF-LoadScene menu -ScreenWidth 800";
            return response;
        });
        ASSERT_TRUE(server.IsRunning());
        engine::Paths::SetStreamingAssetsPath(server.Url("/streaming"));

        auto* reader = MakeReader();
        reader->LoadAsync();
        EXPECT_EQ(reader->RunningRoutineCount(), 1);   // waits for the answer
        // The predicate is tried while frames are stepped, and the assertion stops the test if the
        // routine never ends.
        ASSERT_TRUE(testnet::StepFramesUntil([&] { return reader->RunningRoutineCount() == 0; }));

        const auto received = server.Received();
        // Exactly one request is expected, so a 404 must not be tried again. The assertion also
        // guards the indexing below.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].method, "GET");
        EXPECT_EQ(received[0].target, "/streaming/commandline.txt");
        EXPECT_FALSE(Commandline::Exists("-LoadScene"));
        // The default 1280 differs from the 800 in the body, so the answer shows which of the two
        // was used.
        EXPECT_EQ(Commandline::GetInt("-ScreenWidth", 1280), 1280);
        EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
    }
}

TEST(CommandlineWebRequestTest, ReadsAPlainFileAtOnceAndIgnoresAMissingOne) {
    testing_support::TempFolder folder;
    engine::Paths::SetStreamingAssetsPath(folder.Path());

    // The missing case runs first, while the folder is still empty. No frame is stepped in this
    // test, so a routine count of zero means that the read ended inside LoadAsync.
    auto* missing = MakeReader();
    missing->LoadAsync();
    EXPECT_EQ(missing->RunningRoutineCount(), 0);

    ASSERT_TRUE(engine::Files::WriteAllText(folder / "commandline.txt", "-LoadScene menu"));
    auto* present = MakeReader();
    present->LoadAsync();
    EXPECT_EQ(present->RunningRoutineCount(), 0);
    EXPECT_FALSE(Commandline::Exists("-LoadScene"));
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
}

TEST(CommandlineWebRequestTest, ItsObjectIsNamedAndOutlivesSceneLoads) {
    engine::RegisterScene(0, "first", [] {});
    engine::RegisterScene(1, "second", [] {});
    engine::LoadScene(0);
    engine::StepFrame(1.0f / 60.0f);

    MakeReader();
    engine::LoadScene(1);
    // The reader was made while scene 0 was current, so frames are stepped to complete the change
    // before the search.
    engine::StepFrame(1.0f / 60.0f);
    engine::StepFrame(1.0f / 60.0f);

    engine::Object* object = engine::Find("Zzz_CommandlineWebRequest");
    ASSERT_NE(object, nullptr);
    EXPECT_NE(object->GetComponent<Commandline::CommandlineWebRequest>(), nullptr);
}

} // namespace
} // namespace Veskor::Framework
