// engine/net/web_request.h - HTTP(S) requests that routines await.
//
// A request is made by one of the factories, tuned (timeout), then sent; it is
// an AsyncOperation, so a routine waits for it with co_await. Transfers run in
// one libcurl multi handle that the engine polls once per frame at the start
// of the frame, on the main loop: no threads, no callbacks into game code. A
// routine waiting on a request resumes in the routine step of the frame whose
// poll finished it.
//
//   engine::Routine CrossPromo::LoadList() {
//       auto request = engine::WebRequest::Get(url);
//       request->timeout = 10;
//       co_await request->Send();
//       if (request->Error().empty()) Apply(request->Text());
//   }
//
// Rules:
//   - Only http:// and https:// addresses go out (redirects too, at most 8).
//     Anything else fails inside Send, at once, with an error.
//   - A request in flight stays alive after its makers let it go (a post that
//     nobody waits for still goes out). ResetWorld aborts and frees every
//     request in flight; holders see it done with the error "Request aborted".
//   - An answer with a status of 400 or more is an error (the status line, e.g.
//     "HTTP/1.1 404 Not Found"); its body is still kept in Bytes().
//   - Every answer is bounded: a transfer that runs longer than `timeout`
//     seconds, or whose body grows past `maxBytes`, fails (the bytes received
//     are dropped). Both have finite defaults, so a slow or endless answer
//     from a server never holds a caller or its memory for good.
//   - Failures are logged as "WebRequest: ..." warnings; bodies of posts never are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>   // before routine.h, which uses std::exchange without it
#include <vector>

#include "engine/core/routine.h"
#include "engine/image/image.h"
#include "engine/net/web_form.h"

namespace engine {

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
    struct Key {
        explicit Key() = default;
    };

public:
    enum class Method { Get, Post };

    // making a request; nothing goes out before Send
    [[nodiscard]] static std::shared_ptr<WebRequest> Get(std::string url);
    [[nodiscard]] static std::shared_ptr<WebRequest> GetImage(std::string url);   // the answer is decoded (PNG/JPEG)
    [[nodiscard]] static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

    static constexpr int kDefaultTimeout = 30;                     // seconds
    static constexpr size_t kDefaultMaxBytes = size_t{8} << 20;    // 8 MiB

    // settings, read by Send
    int timeout = kDefaultTimeout;      // seconds for the whole transfer; 0 or less = no limit
    size_t maxBytes = kDefaultMaxBytes; // largest body taken; 0 = no limit

    // Starts the transfer and returns this request, to co_await. A second call
    // does nothing but warn.
    WebRequest& Send();

    // what was asked
    [[nodiscard]] Method GetMethod() const { return method_; }
    [[nodiscard]] const std::string& Url() const { return url_; }
    [[nodiscard]] bool IsSent() const { return sent_; }

    // results, final once IsDone(); Progress() is the download progress (0..1)
    [[nodiscard]] const std::string& Error() const { return error_; }       // "" on success
    [[nodiscard]] bool HasError() const { return !error_.empty(); }
    [[nodiscard]] long StatusCode() const { return status_; }               // 0 until an answer came
    [[nodiscard]] const std::vector<uint8_t>& Bytes() const { return bytes_; }
    [[nodiscard]] std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }
    [[nodiscard]] const Image* ReceivedImage() const { return image_.get(); }   // image requests that succeeded

    // the facility
    [[nodiscard]] static int InFlightCount();   // sent, not yet done

    WebRequest(Key, Method method, std::string url, bool decodeImage);
    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

private:
    friend class WebRequestDriver;
    struct Transfer;

    void Fail(std::string error);

    Method method_;
    std::string url_;
    bool decodeImage_;
    std::string body_;                    // the encoded form of a post
    bool sent_ = false;
    std::string error_;
    long status_ = 0;
    std::vector<uint8_t> bytes_;
    std::shared_ptr<const Image> image_;
    std::unique_ptr<Transfer> transfer_;  // while in flight
};

} // namespace engine
