#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests: started by the test on a
// free port, in this process (a thread accepts, one thread per connection),
// stopped when it goes out of scope. Each path answers as its Route says:
// status, body, headers (a "Date" header is always sent unless the route
// sets its own), a stall before the answer, a connection closed before any
// answer, or a body cut short of its announced length. One response per
// connection ("Connection: close"). Unknown paths get 404.
//
//   sorvelo_test::LoopbackHttpServer server;
//   server.Serve("/config.txt", LoopbackHttpServer::Answer(200, "#panel A"));
//   std::string url = server.Url("/config.txt");   // http://127.0.0.1:<port>/config.txt
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace sorvelo_test {

class LoopbackHttpServer {
public:
    using Header = std::pair<std::string, std::string>;

    struct Route {
        int status = 200;
        std::string body;
        std::vector<Header> headers;
        // Seconds to wait after reading the request, before answering.
        double stallSeconds = 0;
        // Close the connection after reading the request, sending nothing.
        bool closeEarly = false;
        // Send only this many body bytes (Content-Length stays the full size), then close.
        size_t truncateAt = std::string::npos;
    };

    // The usual routes.
    static Route Answer(int status, std::string body = "", std::vector<Header> headers = {}) {
        Route r;
        r.status = status;
        r.body = std::move(body);
        r.headers = std::move(headers);
        return r;
    }
    static Route Stalled(double seconds, std::string body = "late") {
        Route r = Answer(200, std::move(body));
        r.stallSeconds = seconds;
        return r;
    }
    static Route ClosedEarly() {
        Route r;
        r.closeEarly = true;
        return r;
    }
    static Route Truncated(std::string body, size_t sentBytes) {
        Route r = Answer(200, std::move(body));
        r.truncateAt = sentBytes;
        return r;
    }

    struct Received {
        std::string method;
        std::string target;  // path and query as sent
        std::vector<Header> headers;
    };

    LoopbackHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;  // the system picks a free port
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }

    ~LoopbackHttpServer() { Stop(); }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool running() const { return listener_ >= 0; }
    int port() const { return port_; }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // Routes match the request's path and query exactly, else its path alone.
    void Serve(const std::string& path, Route route) {
        std::lock_guard<std::mutex> lock(mutex_);
        routes_[path] = std::move(route);
    }

    std::vector<Received> received() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return received_;
    }
    int CountFor(const std::string& path) const {
        std::lock_guard<std::mutex> lock(mutex_);
        int n = 0;
        for (const Received& r : received_) n += r.target == path || r.target.rfind(path + "?", 0) == 0;
        return n;
    }

    // Ends stalls at once, closes every connection and joins the threads.
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
        }
        wake_.notify_all();
        if (acceptor_.joinable()) acceptor_.join();
        std::vector<std::thread> workers;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            workers.swap(workers_);
        }
        for (std::thread& w : workers) w.join();
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }

    // An IMF-fixdate ("Sun, 06 Nov 1994 08:49:37 GMT") for a time.
    static std::string HttpDate(std::time_t when) {
        std::tm tm{};
        ::gmtime_r(&when, &tm);
        char text[64];
        std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
        return text;
    }

private:
    bool Stopping() {
        std::lock_guard<std::mutex> lock(mutex_);
        return stopping_;
    }

    void AcceptLoop() {
        while (!Stopping()) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            std::lock_guard<std::mutex> lock(mutex_);
            workers_.emplace_back([this, fd] {
                Handle(fd);
                ::close(fd);
            });
        }
    }

    // Reads up to the end of the request head; false when the peer left or we stop.
    bool ReadHead(int fd, std::string& head) {
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            if (head.size() > 64 * 1024 || Stopping()) return false;
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return false;
            head.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    static Received Parse(const std::string& head) {
        Received r;
        size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        size_t sp1 = first.find(' ');
        size_t sp2 = first.find(' ', sp1 + 1);
        r.method = first.substr(0, sp1);
        r.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
        size_t at = lineEnd + 2;
        while (at < head.size()) {
            size_t end = head.find("\r\n", at);
            if (end == std::string::npos || end == at) break;
            std::string line = head.substr(at, end - at);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                size_t v = line.find_first_not_of(' ', colon + 1);
                r.headers.emplace_back(line.substr(0, colon), v == std::string::npos ? "" : line.substr(v));
            }
            at = end + 2;
        }
        return r;
    }

    Route Lookup(const std::string& target) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = routes_.find(target);
        if (it == routes_.end()) it = routes_.find(target.substr(0, target.find('?')));
        if (it != routes_.end()) return it->second;
        Route missing;
        missing.status = 404;
        missing.body = "not found";
        return missing;
    }

    static const char* Reason(int status) {
        switch (status) {
            case 200: return "OK";
            case 204: return "No Content";
            case 301: return "Moved Permanently";
            case 302: return "Found";
            case 303: return "See Other";
            case 307: return "Temporary Redirect";
            case 308: return "Permanent Redirect";
            case 400: return "Bad Request";
            case 403: return "Forbidden";
            case 404: return "Not Found";
            case 500: return "Internal Server Error";
            case 503: return "Service Unavailable";
            default: return "Status";
        }
    }

    static bool SendAll(int fd, const char* data, size_t size) {
        while (size > 0) {
            ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0) return false;
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    void Handle(int fd) {
        std::string head;
        if (!ReadHead(fd, head)) return;
        Received request = Parse(head);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back(request);
        }
        Route route = Lookup(request.target);
        if (route.stallSeconds > 0) {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait_for(lock, std::chrono::duration<double>(route.stallSeconds), [this] { return stopping_; });
            if (stopping_) return;
        }
        if (route.closeEarly) return;
        bool hasDate = std::any_of(route.headers.begin(), route.headers.end(), [](const Header& h) {
            return strcasecmp(h.first.c_str(), "Date") == 0;
        });
        std::string out = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) + "\r\n";
        if (!hasDate) out += "Date: " + HttpDate(std::time(nullptr)) + "\r\n";
        for (const Header& h : route.headers) out += h.first + ": " + h.second + "\r\n";
        out += "Content-Length: " + std::to_string(route.body.size()) + "\r\nConnection: close\r\n\r\n";
        if (request.method != "HEAD") out += route.body.substr(0, route.truncateAt);
        SendAll(fd, out.data(), out.size());
        ::shutdown(fd, SHUT_WR);
    }

    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, Route> routes_;
    std::vector<Received> received_;
    std::vector<std::thread> workers_;
};

}  // namespace sorvelo_test
