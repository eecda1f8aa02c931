/*
 * Runs the HTTP client against a real server on the loopback address, in a thread of the test's
 * own process. SetUp registers paths that echo, redirect, stall or send too much, and starts
 * listening. perform sends a batch through the shared client, waits until it is idle, and then
 * runs the main scheduler once, which delivers the completions. The tests look responses up by
 * index, so they rely on requests completing in the order they were sent.
 */
#include "engine/http/HttpClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <span>
#include <thread>

#include "engine/core/Scheduler.h"

namespace engine {
namespace {

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        using httplib::Request, httplib::Response;
        // Sends the decoded form field back, so a test can see that escaping survived the trip.
        // The cookie is limited to /whoami, which answers with the Cookie header it receives.
        server_.Post("/login", [](const Request& request, Response& response) {
            response.set_header("Set-Cookie", "visit=1; Path=/whoami");
            response.body = request.get_param_value("name");
        });
        server_.Get("/whoami", [](const Request& request, Response& response) {
            response.body = request.get_header_value("Cookie");
        });
        // Holds the request until TearDown fulfils the promise, so the client's own time limit has
        // to end it.
        server_.Get("/stall",
                    [released = release_.get_future().share()](const Request&, Response&) { released.wait(); });
        server_.Get("/escape",
                    [](const Request&, Response& response) { response.set_redirect("file:///etc/hostname"); });
        // Status 303 asks for the new address with GET, and /whoami is registered for GET alone.
        server_.Post("/moved", [](const Request&, Response& response) { response.set_redirect("/whoami", 303); });
        // Redirects as many times as the number says: /hop/2 goes to /hop/1, then to /hop/0, which
        // arrives.
        server_.Get("/hop/(\\d+)", [](const Request& request, Response& response) {
            const int left = std::stoi(request.matches[1]);
            if (left == 0) return response.set_content("arrived", "text/plain");
            response.set_redirect(fmt::format("/hop/{}", left - 1));
        });
        server_.Get("/elsewhere", [](const Request& request, Response& response) {
            response.set_redirect(fmt::format("http://localhost:{}/whoami", request.local_port));
        });
        // The same host name with another port, which the client has to treat as another host.
        server_.Get("/otherPort",
                    [](const Request&, Response& response) { response.set_redirect("http://127.0.0.1:1/whoami"); });
        server_.Get("/large", [](const Request&, Response& response) { response.body = std::string(1000, 'x'); });
        // Sent in chunks with no length, and for as long as it is read.
        server_.Get("/endless", [](const Request&, Response& response) {
            response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                const std::string chunk(4096, 'x');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // A few kilobytes on the wire that inflate to many megabytes.
        server_.Get("/bomb", [](const Request&, Response& response) {
            // 8 MiB of zeros, eight times the limit that the test sets.
            std::string inflated(8 << 20, '\0');
            httplib::detail::gzip_compressor compressor;
            compressor.compress(inflated.data(), inflated.size(), true, [&](const char* bytes, std::size_t count) {
                response.body.append(bytes, count);
                return true;
            });
            response.set_header("Content-Encoding", "gzip");
        });
        // Bound before the thread starts, so the port is known when a test builds its addresses.
        address = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    void TearDown() override {
        // Released first: a handler still waiting in /stall would keep the server thread from
        // ending, and join would hang.
        release_.set_value();
        server_.stop();
        thread_.join();
    }

    static std::vector<HttpResponse> perform(const std::vector<HttpRequest>& requests) {
        std::vector<HttpResponse> responses;
        for (const HttpRequest& request : requests) {
            HttpClient::get().send(request, [&](const HttpResponse& response) { responses.push_back(response); });
        }
        while (!HttpClient::get().isIdle()) std::this_thread::yield();
        // The callbacks write to a local vector by reference, so they have to run before this
        // function returns. An empty vector while the client is idle shows that they are queued,
        // not run by another thread.
        EXPECT_THAT(responses, testing::IsEmpty()) << "completions belong on the main thread";
        Scheduler::main().update(0);
        return responses;
    }

    std::string address;

private:
    httplib::Server server_;
    std::promise<void> release_;
    std::thread thread_;
};

TEST_F(HttpClientTest, PerformsRequestsInOrderAndKeepsCookies) {
    const auto responses = perform({
        {HttpRequest::Method::Post, address + "/login", "name=" + HttpClient::escape("a&b=僵 +"), "first"},
        {.url = address + "/whoami", .tag = "second"},
    });
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].body, "a&b=僵 +");
    EXPECT_EQ(responses[1].body, "visit=1");
    EXPECT_EQ(responses[1].tag, "second");
}

TEST_F(HttpClientTest, EveryFailureCompletesWithAReason) {
    const auto responses = perform({
        {.url = address + "/absent"},
        {.url = address + "/stall", .connectTimeout = 0.05f, .readTimeout = 0.05f},
        {.url = address + "/escape"},
        {.url = "file:///etc/hostname"},
    });
    ASSERT_EQ(responses.size(), 4u);
    EXPECT_EQ(responses[0].status, 404);
    // Holds for the 404 as well: an answer of failure and no answer look alike here, with a reason
    // and no body.
    for (const HttpResponse& response : responses) {
        EXPECT_FALSE(response.succeeded());
        EXPECT_NE(response.error, "");
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpClientTest, FollowsAFewRedirectsOnTheHostAskedAndRefusesAnyOther) {
    const auto responses = perform({
        {.url = address + "/hop/5"},
        {HttpRequest::Method::Post, address + "/moved", "name=x"},
        {.url = address + "/hop/6"},
        {.url = address + "/elsewhere"},
        {.url = address + "/otherPort"},
        {.url = address.substr(address.find("//") + 2) + "/hop/1"},
    });
    ASSERT_EQ(responses.size(), 6u);
    EXPECT_EQ(responses[0].body, "arrived");
    EXPECT_TRUE(responses[1].succeeded());
    // An address without a scheme, as a server may name its download host, is the same host as with one.
    EXPECT_EQ(responses[5].body, "arrived");
    // Indexes 2 to 4: one hop too many, another host name, another port.
    for (const auto& response : std::span(responses).subspan(2, 3)) {
        EXPECT_FALSE(response.succeeded());
        EXPECT_EQ(response.body, "");
    }
    EXPECT_EQ(responses[2].error, "more than 5 redirects");
    EXPECT_EQ(responses[3].refusedHost, fmt::format("localhost:{}", address.substr(address.rfind(':') + 1)));
    EXPECT_EQ(responses[4].refusedHost, "127.0.0.1:1");
}

TEST_F(HttpClientTest, RefusesAnAnswerLongerThanItsRequestAllows) {
    constexpr std::size_t kLargest = 1 << 20;
    // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999. The /bomb
    // answer is small as sent, so the limit has to count inflated bytes.
    const auto responses = perform({
        {.url = address + "/large", .largestBody = 1000},
        {.url = address + "/large", .largestBody = 999},
        {.url = address + "/endless", .largestBody = kLargest},
        {.url = address + "/bomb", .largestBody = kLargest},
    });
    ASSERT_EQ(responses.size(), 4u);
    EXPECT_TRUE(responses[0].succeeded());
    for (const auto& response : std::span(responses).subspan(1)) {
        EXPECT_TRUE(response.tooLong) << response.error;
        EXPECT_FALSE(response.succeeded());
        EXPECT_EQ(response.body, "");
    }
}

}  // namespace
}  // namespace engine
