// Web requests against a server the test starts on 127.0.0.1: answers,
// failures, the refused schemes, routines that wait, and aborting on reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/image/image.h"
#include "engine/net/reachability.h"
#include "engine/net/web_request.h"
#include "tests/engine/support/local_http_server.h"

namespace {

using testnet::ClosedPort;
using testnet::LocalHttpServer;
using testnet::StepFramesUntil;

// Builds the reply a test server's handler returns. The strings are taken by value and moved into
// the response, so callers can pass temporaries or copies of captured text.
LocalHttpServer::Response Answer(int status, std::string reason, std::string body,
                                 std::string contentType = "text/plain") {
    LocalHttpServer::Response response;
    response.status = status;
    response.reason = std::move(reason);
    response.body = std::move(body);
    response.contentType = std::move(contentType);
    return response;
}

// Steps frames until the request is done, and returns whether that happened. Callers assert on the
// result, because the error, status and body checks that follow only mean something for a finished
// request.
bool Finish(const std::shared_ptr<engine::WebRequest>& request) {
    return StepFramesUntil([&] { return request->IsDone(); });
}

engine::Image Checker() {
    // Four RGBA pixels, 2 * 2 * 4 = 16 bytes. The alphas are 255, 255, 128 and 0, so a round trip
    // through PNG also shows whether half-transparent pixels and the colour under a fully
    // transparent one survive.
    engine::Image image;
    image.width = 2;
    image.height = 2;
    image.pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128, 255, 255, 255, 0};
    return image;
}

TEST(WebRequest, GetReceivesTheAnswerText) {
    LocalHttpServer server([](const LocalHttpServer::Request&) { return Answer(200, "OK", "5|en\nline two\n"); });
    ASSERT_TRUE(server.IsRunning());

    auto request = engine::WebRequest::Get(server.Url("/crosspromotions/park_en_googleplay.txt"));
    request->Send();
    // Send only starts the request. It is not done on return and counts as in flight until the
    // frames stepped by Finish complete it.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 1);
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Text(), "5|en\nline two\n");
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    // A plain Get does not try to decode a picture, whatever it receives.
    EXPECT_EQ(request->ReceivedImage(), nullptr);
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target, "/crosspromotions/park_en_googleplay.txt");
}

TEST(WebRequest, GetImageDecodesThePicture) {
    // Declared before the server because the handler captures it by reference: locals are
    // destroyed in reverse order, so the bytes outlive the server that reads them.
    const std::vector<uint8_t> png = engine::EncodePng(Checker());
    LocalHttpServer server([&](const LocalHttpServer::Request& r) {
        if (r.target == "/b1.png") return Answer(200, "OK", std::string(png.begin(), png.end()), "image/png");
        return Answer(200, "OK", "<html>not a picture</html>", "text/html");
    });
    ASSERT_TRUE(server.IsRunning());

    auto picture = engine::WebRequest::GetImage(server.Url("/b1.png"));
    // This address gets an HTML page with status 200, so the transfer itself succeeds and only the
    // decoding can fail.
    auto page = engine::WebRequest::GetImage(server.Url("/error.html"));
    picture->Send();
    page->Send();
    ASSERT_TRUE(Finish(picture));
    ASSERT_TRUE(Finish(page));

    EXPECT_EQ(picture->Error(), "");
    ASSERT_NE(picture->ReceivedImage(), nullptr);
    EXPECT_EQ(picture->ReceivedImage()->width, 2);
    EXPECT_EQ(picture->ReceivedImage()->height, 2);
    EXPECT_EQ(picture->ReceivedImage()->pixels, Checker().pixels);
    // The undecoded PNG stays available next to the decoded image.
    EXPECT_EQ(picture->Bytes(), png);

    // An answer that arrives but is no picture fails the image request.
    EXPECT_NE(page->Error(), "");
    EXPECT_EQ(page->StatusCode(), 200);
    EXPECT_EQ(page->ReceivedImage(), nullptr);
}

TEST(WebRequest, PostSendsTheFormUrlEncoded) {
    LocalHttpServer server([](const LocalHttpServer::Request&) { return Answer(200, "OK", "ok"); });
    ASSERT_TRUE(server.IsRunning());

    engine::WebForm form;
    form.AddField("project", "Shelter Park");
    form.AddField("action", "message");
    // Holds the characters that need care in form encoding. The separators & and = become %26 and
    // %3D, the line break %0A, the two UTF-8 bytes of Ä %C3%84, and ~ becomes %7E. The characters
    // *-._ stay as they are, while + and % must be escaped as %2B and %25, because a bare + stands
    // for a space, as in Shelter+Park.
    form.AddField("value", "a&b=c\nÄ~*-._+%");
    {
        // Nobody keeps the request: it still goes out.
        engine::WebRequest::Post(server.Url("/log"), form)->Send();
    }
    // With no handle left to ask, the in-flight count is what tells that the request has finished.
    ASSERT_TRUE(StepFramesUntil([] { return engine::WebRequest::InFlightCount() == 0; }));

    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/log");
    EXPECT_EQ(received[0].Header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received[0].body, "project=Shelter+Park&action=message&value=a%26b%3Dc%0A%C3%84%7E*-._%2B%25");
}

TEST(WebRequest, ErrorStatusFailsAndKeepsTheBody) {
    LocalHttpServer server([](const LocalHttpServer::Request&) { return Answer(404, "Not Found", "<html>gone</html>"); });
    ASSERT_TRUE(server.IsRunning());

    auto request = engine::WebRequest::Get(server.Url("/missing.txt"));
    request->Send();
    ASSERT_TRUE(Finish(request));

    // For an answer with an error status the error text is the status line, reason included. The
    // body is kept as well, so callers must check the error rather than whether there is text.
    EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->StatusCode(), 404);
    EXPECT_EQ(request->Text(), "<html>gone</html>");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "WebRequest: GET " + server.Url("/missing.txt")));
}

TEST(WebRequest, RefusedConnectionFails) {
    ClosedPort port;
    ASSERT_TRUE(port.IsValid());

    auto request = engine::WebRequest::Get(port.Url("/list.txt"));
    request->Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_NE(request->Error().find("connect"), std::string::npos) << request->Error();
    // No answer came, so there is no status to report and it stays 0. A status other than 0 means
    // that a server replied.
    EXPECT_EQ(request->StatusCode(), 0);
    EXPECT_TRUE(request->Bytes().empty());
}

TEST(WebRequest, TimeoutEndsAnUnansweredRequest) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        LocalHttpServer::Response response;
        // The server takes the request but leaves it unanswered, so nothing but the timeout can
        // end it.
        response.hang = true;
        return response;
    });
    ASSERT_TRUE(server.IsRunning());

    auto request = engine::WebRequest::Get(server.Url("/slow"));
    // Set before Send, as the other limits in these tests are.
    request->timeout = 1;
    request->Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_NE(request->Error().find("Timeout"), std::string::npos) << request->Error();
    EXPECT_EQ(request->StatusCode(), 0);
    // The server did get the request, so it was the wait for the answer that timed out and not the
    // connection.
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST(WebRequest, BodiesPastTheCapFailAndKeepNothing) {
    // One body exactly at the cap and one a single byte past it: 1000 bytes pass and 1001 fail, so
    // the cap is inclusive.
    const std::string limit(1000, 'a');
    const std::string over(1001, 'b');
    LocalHttpServer server([&](const LocalHttpServer::Request& r) {
        return Answer(200, "OK", r.target == "/over" ? over : limit);
    });
    ASSERT_TRUE(server.IsRunning());

    auto fits = engine::WebRequest::Get(server.Url("/limit"));
    fits->maxBytes = 1000;
    fits->Send();
    auto tooLarge = engine::WebRequest::Get(server.Url("/over"));
    tooLarge->maxBytes = 1000;
    tooLarge->Send();
    ASSERT_TRUE(Finish(fits));
    ASSERT_TRUE(Finish(tooLarge));

    EXPECT_EQ(fits->Error(), "");
    EXPECT_EQ(fits->Text(), limit);
    EXPECT_EQ(tooLarge->Error(), "Answer larger than 1000 bytes");
    // Unlike an error status, an oversized body leaves no bytes behind, not even the part below
    // the cap.
    EXPECT_TRUE(tooLarge->Bytes().empty());
}

TEST(WebRequest, OnlyHttpAddressesGoOut) {
    struct Case {
        const char* url;
        const char* error;
    };
    // Two kinds of refusal. The first three have a scheme that is not allowed, and the error names
    // it. The last three have no scheme at all, be it an empty string, an address without "://" or
    // one with nothing in front of it, and count as malformed.
    const Case cases[] = {
        {"ftp://127.0.0.1/list.txt", "Unsupported URL scheme 'ftp'"},
        {"file:///etc/hostname", "Unsupported URL scheme 'file'"},
        {"javascript://alert", "Unsupported URL scheme 'javascript'"},
        {"", "Malformed URL"},
        {"127.0.0.1/list.txt", "Malformed URL"},
        {"://127.0.0.1/", "Malformed URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = engine::WebRequest::Get(c.url);
        request->Send();
        // Refused inside Send: done before any frame.
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Error(), c.error);
        // A refused request does not enter the in-flight count, so nothing has to be cleaned up
        // before the next case.
        EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);
    }
}

TEST(WebRequest, RedirectsFollowOnlyToHttp) {
    LocalHttpServer server([](const LocalHttpServer::Request& r) {
        // Starts as a redirect and is then adjusted by target: two addresses get a Location, while
        // /final replaces the whole response with a normal answer. The header text carries its own
        // CRLF.
        LocalHttpServer::Response response = Answer(302, "Found", "moved");
        if (r.target == "/to-http") response.headers = "Location: /final\r\n";
        if (r.target == "/to-file") response.headers = "Location: file:///etc/hostname\r\n";
        if (r.target == "/final") response = Answer(200, "OK", "final text");
        return response;
    });
    ASSERT_TRUE(server.IsRunning());

    auto followed = engine::WebRequest::Get(server.Url("/to-http"));
    auto refused = engine::WebRequest::Get(server.Url("/to-file"));
    followed->Send();
    refused->Send();
    ASSERT_TRUE(Finish(followed));
    ASSERT_TRUE(Finish(refused));

    EXPECT_EQ(followed->Error(), "");
    // The text comes from the address redirected to. The body of the 302 itself, "moved", must not
    // show up in it.
    EXPECT_EQ(followed->Text(), "final text");
    // The first address is plain HTTP and passes the check in Send, so this refusal happens only
    // once the redirect arrives, and with a different message from the one for a bad scheme in the
    // original address.
    EXPECT_NE(refused->Error().find("Unsupported protocol"), std::string::npos) << refused->Error();
}

// A component whose routine waits for a request and stores the outcome in text. The starting value
// differs from both outcomes, so a test can tell a routine that is still waiting from one that has
// ended.
class Fetcher : public engine::Component {
public:
    std::string text = "(none)";

    // The address is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference to the caller's temporary string would dangle once the routine resumes in a later
    // frame. The request is a local of the same frame, so it also lives across the wait.
    engine::Routine Fetch(std::string url) {
        auto request = engine::WebRequest::Get(std::move(url));
        // Suspends until the request is done. If it is already done when Send returns, the routine
        // runs straight on.
        co_await request->Send();
        text = request->HasError() ? "error" : request->Text();
    }
};

TEST(WebRequest, RoutineResumesWithTheAnswer) {
    LocalHttpServer server([](const LocalHttpServer::Request&) { return Answer(200, "OK", "switches"); });
    ASSERT_TRUE(server.IsRunning());

    auto* fetcher = engine::CreateObject("fetcher")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch(server.Url("/commandline.txt")));
    // The routine has run as far as its co_await, so the text is still the starting value.
    EXPECT_EQ(fetcher->text, "(none)");
    // The count drops to 0 when the routine has run to its end, which is after it has written
    // text.
    ASSERT_TRUE(StepFramesUntil([&] { return fetcher->RunningRoutineCount() == 0; }));
    EXPECT_EQ(fetcher->text, "switches");

    // A refused address is done inside Send: the routine does not wait a frame.
    fetcher->StartRoutine(fetcher->Fetch("ftp://127.0.0.1/x"));
    EXPECT_EQ(fetcher->text, "error");
    EXPECT_EQ(fetcher->RunningRoutineCount(), 0);
}

TEST(WebRequest, ResetWorldAbortsRequestsInFlight) {
    LocalHttpServer server([](const LocalHttpServer::Request&) {
        LocalHttpServer::Response response;
        response.hang = true;
        return response;
    });
    ASSERT_TRUE(server.IsRunning());

    auto request = engine::WebRequest::Get(server.Url("/never"));
    request->Send();
    // Waits for the server to have the request in hand, so that the reset below meets a transfer
    // that is really under way. The server hangs, so it cannot finish by itself first.
    ASSERT_TRUE(StepFramesUntil([&] { return server.Received().size() == 1; }));
    ASSERT_FALSE(request->IsDone());

    engine::ResetWorld();
    // The abort takes effect inside ResetWorld, with no frame stepped. The handle held here stays
    // usable and reports the abort as an error, so it cannot be taken for an empty answer.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 0);

    // The facility works again after the reset.
    LocalHttpServer next([](const LocalHttpServer::Request&) { return Answer(200, "OK", "again"); });
    auto after = engine::WebRequest::Get(next.Url("/"));
    after->Send();
    ASSERT_TRUE(Finish(after));
    EXPECT_EQ(after->Text(), "again");
}

TEST(WebRequest, SendingTwiceIsIgnored) {
    LocalHttpServer server([](const LocalHttpServer::Request&) { return Answer(200, "OK", "once"); });
    ASSERT_TRUE(server.IsRunning());

    auto request = engine::WebRequest::Get(server.Url("/once"));
    request->Send();
    // The second call must not start another transfer: one request stays in flight and the server
    // sees a single one.
    request->Send();
    EXPECT_EQ(engine::WebRequest::InFlightCount(), 1);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->Text(), "once");
    EXPECT_EQ(server.Received().size(), 1u);
}

TEST(Reachability, StandInAnswersWhatWasSetUntilReset) {
    // The setting is shared by the whole process, and this first check relies on nobody having
    // left another value behind. ResetWorld puts the default, ViaLocalArea, back.
    EXPECT_EQ(engine::Network::InternetReachability(), engine::Reachability::ViaLocalArea);
    engine::Network::SetInternetReachability(engine::Reachability::NotReachable);
    EXPECT_EQ(engine::Network::InternetReachability(), engine::Reachability::NotReachable);
    engine::Network::SetInternetReachability(engine::Reachability::ViaCarrier);
    EXPECT_EQ(engine::Network::InternetReachability(), engine::Reachability::ViaCarrier);
    engine::ResetWorld();
    EXPECT_EQ(engine::Network::InternetReachability(), engine::Reachability::ViaLocalArea);
}

} // namespace
