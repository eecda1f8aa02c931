#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// A POST's form body, already encoded.
    std::string body;
    /// Comes back in the response.
    std::string tag;
    float connectTimeout = 10;
    float readTimeout = 20;
    /// A longer answer fails, rather than filling the memory.
    std::size_t largestBody = 64 << 20;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    std::string tag;
    std::string error;
    /// The host of a redirect that was not followed, since it led away from the one asked.
    std::string refusedHost;
    /// The answer was longer than the request allowed.
    bool tooLong = false;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Performs HTTP and HTTPS requests one after another on a thread of its own, keeping cookies in memory. Every request
/// completes exactly once, on the main thread, through `Scheduler::main()`.
///
/// A redirect is followed a few times at most, and only on the host and port asked: one that leads anywhere else fails.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    static HttpClient& get();
    ~HttpClient();

    void send(HttpRequest request, Completion completion);
    /// True when every request has been performed and its completion posted.
    bool isIdle() const;

    /// Percent-encodes a form or query value.
    static std::string escape(std::string_view value);

private:
    HttpClient();

    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
