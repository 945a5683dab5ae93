/*
 * Runs HTTP requests on libcurl's multi interface without blocking the main loop. Send checks the
 * address and hands the request to the driver, which configures an easy handle and lists the
 * request as active. Poll, hooked into the frame, advances the transfers, while the body and
 * header callbacks fill the request. Finish then turns curl's result into a status, an error or a
 * decoded image and completes the request. The active list owns its requests, which keeps the raw
 * pointers given to curl valid until Release has freed the handle.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/core/world.h"

namespace engine {

// Exists from Start until Release. curl writes into `errors` through a raw pointer, so this must
// outlive the easy handle.
struct WebRequest::Transfer {
    CURL* easy = nullptr;
    char errors[CURL_ERROR_SIZE] = {};
    std::string statusLine;   // of the last answer (after redirects)
    bool tooLarge = false;    // the body passed maxBytes and the transfer was stopped
};

// Owns the multi handle and the requests in flight; everything here runs on
// the main loop, from Send, the frame's poll and ResetWorld.
class WebRequestDriver {
public:
    static void Start(const std::shared_ptr<WebRequest>& request);
    static void Poll();
    static void AbortAll();
    static int InFlight() { return static_cast<int>(Active().size()); }

private:
    // Function-local statics, here and in Multi, are built on first use and so do not depend on
    // the order in which files are initialised.
    static std::vector<std::shared_ptr<WebRequest>>& Active() {
        static std::vector<std::shared_ptr<WebRequest>> active;
        return active;
    }
    static CURLM*& Multi() {
        static CURLM* multi = nullptr;
        return multi;
    }
    // The caller takes the request out of Active first and holds a reference during the call.
    static void Finish(WebRequest& request, CURLcode result);
    static void Release(WebRequest& request);

    static size_t OnBody(char* data, size_t size, size_t count, void* context);
    static size_t OnHeader(char* data, size_t size, size_t count, void* context);
};

namespace {

constexpr long kMaxRedirects = 8;

const char* MethodName(WebRequest::Method method) { return method == WebRequest::Method::Post ? "POST" : "GET"; }

// "" when the address may go out, else why not.
std::string CheckScheme(const std::string& url) {
    const size_t end = url.find("://");
    if (url.empty() || end == std::string::npos || end == 0) return "Malformed URL";
    std::string scheme = url.substr(0, end);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return "Unsupported URL scheme '" + url.substr(0, end) + "'";
    return {};
}

std::string Trim(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    size_t first = 0;
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    return text.substr(first);
}

bool EnsureCurl() {
    // Initialised once, on the first call; a failure is remembered and not tried again.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

// Registers the frame poll and the reset handler during static initialisation; the comma
// expression exists to run both calls and yield true.
const bool kWired = (SetFrameHook(FrameHook::WebRequests, [] { WebRequestDriver::Poll(); }),
                     RegisterReset([] { WebRequestDriver::AbortAll(); }), true);

} // namespace

// --- WebRequest -----------------------------------------------------------------

WebRequest::WebRequest(Key, Method method, std::string url, bool decodeImage)
    : method_(method), url_(std::move(url)), decodeImage_(decodeImage) {}

WebRequest::~WebRequest() {
    if (transfer_ && transfer_->easy) curl_easy_cleanup(transfer_->easy);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // make_shared needs a public constructor; the private Key type keeps outside code from calling
    // it directly.
    return std::make_shared<WebRequest>(Key{}, Method::Get, std::move(url), false);
}

std::shared_ptr<WebRequest> WebRequest::GetImage(std::string url) {
    return std::make_shared<WebRequest>(Key{}, Method::Get, std::move(url), true);
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    auto request = std::make_shared<WebRequest>(Key{}, Method::Post, std::move(url), false);
    // Encoded now, so later changes to the form do not reach this request.
    request->body_ = form.Encode();
    return request;
}

WebRequest& WebRequest::Send() {
    if (sent_) {
        Log::Warning(std::string("WebRequest: ") + MethodName(method_) + " " + url_ + " was sent already");
        return *this;
    }
    // Set before the address check, so a refused request cannot be sent again either.
    sent_ = true;
    if (std::string refused = CheckScheme(url_); !refused.empty()) {
        Fail(std::move(refused));
        return *this;
    }
    // Held by the driver while in flight (every request is made shared).
    WebRequestDriver::Start(shared_from_this());
    return *this;
}

int WebRequest::InFlightCount() { return WebRequestDriver::InFlight(); }

void WebRequest::Fail(std::string error) {
    // Stored before Complete, so whoever sees the request done can also read why it failed.
    error_ = std::move(error);
    Log::Warning(std::string("WebRequest: ") + MethodName(method_) + " " + url_ + " failed: " + error_);
    Complete();
}

// --- the driver -------------------------------------------------------------------

void WebRequestDriver::Start(const std::shared_ptr<WebRequest>& request) {
    if (!EnsureCurl()) {
        request->Fail("Cannot start the web library");
        return;
    }
    // Made on demand, which also covers the first Send after AbortAll has destroyed the handle.
    if (!Multi()) Multi() = curl_multi_init();
    CURL* easy = curl_easy_init();
    if (!Multi() || !easy) {
        if (easy) curl_easy_cleanup(easy);
        request->Fail("Cannot start the web library");
        return;
    }
    // Must exist before the options are set, because the error buffer lies inside it.
    request->transfer_ = std::make_unique<WebRequest::Transfer>();
    WebRequest::Transfer& transfer = *request->transfer_;
    transfer.easy = easy;

    curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errors);
    // Keeps libcurl from using signals for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // CheckScheme sees just the first address; this applies the same limit to the targets of
    // redirects.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // The loopback never goes through a proxy from the environment.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestDriver::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestDriver::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, request.get());
    // curl takes milliseconds: a timeout of 10 becomes 10000. Without the option the transfer has
    // no overall limit.
    if (request->timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request->timeout) * 1000L);
    // Refused before the body when the server announces a larger one.
    if (request->maxBytes > 0) {
        // A body whose length is not announced gets past this option, so OnBody counts the bytes
        // as well.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request->maxBytes));
    }
    if (request->method_ == WebRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The size has to be set before COPYPOSTFIELDS, which copies that many bytes at once;
        // without it curl would measure the body with strlen.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->body_.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request->body_.c_str());
    }

    if (curl_multi_add_handle(Multi(), easy) != CURLM_OK) {
        Release(*request);
        request->Fail("Cannot start the transfer");
        return;
    }
    // Added only once the multi handle has accepted the transfer, so an entry in Active implies
    // that Multi() exists, which Poll relies on.
    Active().push_back(request);
}

void WebRequestDriver::Poll() {
    if (Active().empty()) return;
    int running = 0;
    // Does what is possible now and returns without waiting. OnBody and OnHeader are called from
    // inside this call.
    curl_multi_perform(Multi(), &running);

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto& active = Active();
        auto it = std::find_if(active.begin(), active.end(), [&](const std::shared_ptr<WebRequest>& r) {
            return r->transfer_ && r->transfer_->easy == message->easy_handle;
        });
        if (it == active.end()) continue;
        // This reference keeps the request alive after the erase, which may have dropped the last
        // other one.
        std::shared_ptr<WebRequest> request = *it;
        active.erase(it);
        // The result is passed by value because Finish removes the easy handle, after which
        // `message` must not be read.
        Finish(*request, message->data.result);
    }

    for (const auto& request : Active()) {
        curl_off_t received = 0;
        curl_off_t total = -1;
        curl_easy_getinfo(request->transfer_->easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
        curl_easy_getinfo(request->transfer_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // An unknown length is reported as -1 and leaves the progress as it was. With 2 MiB of 8
        // MiB received it is set to 0.25.
        if (total > 0) {
            request->SetProgress(std::clamp(static_cast<float>(received) / static_cast<float>(total), 0.0f, 1.0f));
        }
    }
}

// Reads everything it needs from the transfer, releases it, and only then decodes and completes.
void WebRequestDriver::Finish(WebRequest& request, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(request.transfer_->easy, CURLINFO_RESPONSE_CODE, &status);
    request.status_ = status;
    std::string error;
    // Tested first, because a body stopped by OnBody also arrives as a curl write error, which
    // would hide the real reason.
    if (request.transfer_->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        error = "Answer larger than " + std::to_string(request.maxBytes) + " bytes";
        request.bytes_.clear();
        // clear() alone would keep the capacity, and with it the memory of the oversized body.
        request.bytes_.shrink_to_fit();
    } else if (result != CURLE_OK) {
        error = curl_easy_strerror(result);
        if (const std::string detail = Trim(request.transfer_->errors); !detail.empty()) error += ": " + detail;
    } else if (status >= 400) {
        // Falls back to a plain "HTTP 404" style text when no status line was recorded.
        error = request.transfer_->statusLine.empty() ? "HTTP " + std::to_string(status)
                                                      : request.transfer_->statusLine;
    }
    // The status line and the error buffer are gone after this, so `error` must be complete apart
    // from decoding.
    Release(request);

    // Skipped after an error, so the body of a 404 is not taken for a picture and keeps its HTTP
    // error.
    if (error.empty() && request.decodeImage_) {
        if (auto image = DecodeImage(request.bytes_)) {
            request.image_ = std::make_shared<const Image>(std::move(*image));
        } else {
            error = "Received data is not a PNG or JPEG picture";
        }
    }
    if (!error.empty()) {
        request.Fail(std::move(error));
        return;
    }
    request.Complete();
}

// Detaches the handle from the multi handle before freeing it, as libcurl requires, and drops the
// transfer last because curl holds a pointer into it. A second call finds no transfer and returns.
void WebRequestDriver::Release(WebRequest& request) {
    if (!request.transfer_) return;
    if (request.transfer_->easy) {
        if (Multi()) curl_multi_remove_handle(Multi(), request.transfer_->easy);
        curl_easy_cleanup(request.transfer_->easy);
    }
    request.transfer_.reset();
}

void WebRequestDriver::AbortAll() {
    // Taken out first: a request freed here must not find itself in the list.
    std::vector<std::shared_ptr<WebRequest>> aborted;
    aborted.swap(Active());
    for (const auto& request : aborted) {
        Release(*request);
        // Set directly and not through Fail, so an abort logs no warning.
        request->error_ = "Request aborted";
        request->Complete();
    }
    aborted.clear();
    if (Multi()) {
        // The easy handles have been removed by now, as libcurl asks; the next Start makes a new
        // multi handle.
        curl_multi_cleanup(Multi());
        Multi() = nullptr;
    }
}

size_t WebRequestDriver::OnBody(char* data, size_t size, size_t count, void* context) {
    auto* request = static_cast<WebRequest*>(context);
    const size_t length = size * count;
    // curl delivers the body in pieces, so the limit applies to the sum. With maxBytes 100 and 90
    // bytes held, 10 more are taken but 20 are refused.
    if (request->maxBytes > 0 && request->bytes_.size() + length > request->maxBytes) {
        // A short count stops the transfer with a write error.
        if (request->transfer_) request->transfer_->tooLarge = true;
        return 0;
    }
    request->bytes_.insert(request->bytes_.end(), data, data + length);
    return length;
}

size_t WebRequestDriver::OnHeader(char* data, size_t size, size_t count, void* context) {
    auto* request = static_cast<WebRequest*>(context);
    const size_t length = size * count;
    // Header data is not null-terminated, so the length has to be given.
    std::string line(data, length);
    // rfind from position 0 tests the prefix alone. Each answer starts with such a line, so after
    // redirects the last one stays.
    if (line.rfind("HTTP/", 0) == 0 && request->transfer_) {
        request->transfer_->statusLine = Trim(std::move(line));
        // Whatever came before this answer (a redirect) is not its body.
        request->bytes_.clear();
    }
    return length;
}

} // namespace engine
