// A tiny HTTP/1.1 server for tests, on 127.0.0.1 only.
//
// One thread accepts on an ephemeral port and answers one request per
// connection ("Connection: close") from a handler. It is bounded: it serves at
// most `maxConnections` connections and gives up after `lifetime`, so a broken
// test cannot leave it running. What arrived is recorded for the test to read.
//
//   LocalHttpServer server([](const LocalHttpServer::Request& r) {
//       LocalHttpServer::Response answer;
//       answer.body = "hello " + r.target;
//       return answer;
//   });
//   auto request = engine::WebRequest::Get(server.Url("/list.txt"));
//   request->Send();
//   ASSERT_TRUE(testnet::StepFramesUntil([&] { return request->IsDone(); }));
//
// ClosedPort holds a port that is bound but not listening: connecting to it is
// refused at once, with no race against other programs taking the port.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/world.h"

namespace testnet {

// Steps 60 Hz frames until `done` holds or `limit` of real time has passed;
// returns `done()`. The short sleeps let the server thread and the sockets move.
inline bool StepFramesUntil(const std::function<bool()>& done,
                            std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        engine::StepFrame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// A socket bound to 127.0.0.1 on a port the system picks; -1 on failure.
inline int BindLoopback(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return fd;
}

class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;                                      // "/path?query"
        std::vector<std::pair<std::string, std::string>> headers;  // names lower-cased
        std::string body;

        [[nodiscard]] std::string Header(std::string_view name) const {
            for (const auto& [key, value] : headers)
                if (key == name) return value;
            return {};
        }
    };
    struct Response {
        int status = 200;
        std::string reason = "OK";
        std::string contentType = "text/plain";
        std::string body;
        std::string headers;   // more header lines, each ending in "\r\n"
        bool hang = false;   // read the request, never answer (until the client gives up)
    };
    using Handler = std::function<Response(const Request&)>;

    explicit LocalHttpServer(Handler handler, int maxConnections = 8,
                             std::chrono::milliseconds lifetime = std::chrono::seconds(20))
        : handler_(std::move(handler)), maxConnections_(maxConnections),
          deadline_(std::chrono::steady_clock::now() + lifetime) {
        listener_ = BindLoopback(&port_);
        if (listener_ >= 0 && ::listen(listener_, 8) != 0) {
            ::close(listener_);
            listener_ = -1;
        }
        if (listener_ >= 0) thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    [[nodiscard]] bool IsRunning() const { return listener_ >= 0; }
    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    [[nodiscard]] std::vector<Request> Received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    bool TimeLeft() const { return !stop_ && std::chrono::steady_clock::now() < deadline_; }

    // Waits until fd is readable; false when the server must stop first.
    bool WaitReadable(int fd) const {
        while (TimeLeft()) {
            pollfd entry{fd, POLLIN, 0};
            const int ready = ::poll(&entry, 1, 20);
            if (ready > 0) return true;
            if (ready < 0) return false;
        }
        return false;
    }

    void Serve() {
        for (int served = 0; served < maxConnections_ && WaitReadable(listener_); ++served) {
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            Handle(client);
            ::close(client);
        }
    }

    void Handle(int client) {
        std::string data;
        size_t headerEnd = std::string::npos;
        while (headerEnd == std::string::npos) {
            if (!Read(client, data)) return;
            headerEnd = data.find("\r\n\r\n");
        }
        Request request = Parse(data.substr(0, headerEnd));
        const size_t wanted = static_cast<size_t>(std::atoll(request.Header("content-length").c_str()));
        if (request.Header("expect") == "100-continue") Write(client, "HTTP/1.1 100 Continue\r\n\r\n");
        data.erase(0, headerEnd + 4);
        while (data.size() < wanted)
            if (!Read(client, data)) return;
        request.body = data.substr(0, wanted);
        {
            std::lock_guard lock(mutex_);
            received_.push_back(request);
        }
        const Response response = handler_(request);
        if (response.hang) {
            // Until the client closes (recv gives 0) or the server stops.
            while (Read(client, data)) {
            }
            return;
        }
        Write(client, "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason +
                          "\r\nContent-Type: " + response.contentType +
                          "\r\nContent-Length: " + std::to_string(response.body.size()) +
                          "\r\nConnection: close\r\n" + response.headers + "\r\n" + response.body);
    }

    bool Read(int client, std::string& data) const {
        if (!WaitReadable(client)) return false;
        char buffer[4096];
        const ssize_t got = ::recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) return false;
        data.append(buffer, static_cast<size_t>(got));
        return true;
    }

    static void Write(int client, const std::string& text) {
        size_t sent = 0;
        while (sent < text.size()) {
            const ssize_t n = ::send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    static Request Parse(const std::string& head) {
        Request request;
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const size_t space1 = first.find(' ');
        const size_t space2 = first.find(' ', space1 + 1);
        request.method = first.substr(0, space1);
        request.target = first.substr(space1 + 1, space2 - space1 - 1);
        while (lineEnd != std::string::npos) {
            const size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            size_t valueStart = colon + 1;
            while (valueStart < line.size() && line[valueStart] == ' ') ++valueStart;
            request.headers.emplace_back(std::move(name), line.substr(valueStart));
        }
        return request;
    }

    Handler handler_;
    int maxConnections_;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> stop_{false};
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Request> received_;
};

// A loopback port where nothing listens, for as long as this lives.
class ClosedPort {
public:
    ClosedPort() : fd_(BindLoopback(&port_)) {}
    ~ClosedPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    [[nodiscard]] bool IsValid() const { return fd_ >= 0; }
    [[nodiscard]] std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    int port_ = 0;
    int fd_;
};

} // namespace testnet
