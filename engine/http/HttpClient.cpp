/*
 * Queues requests for a worker thread, performs them there with libcurl and posts each response to
 * the main scheduler, where the body passes through admit() before the caller's completion runs.
 * Redirects are walked by hand, one transfer per hop, so that each target can be compared with the
 * host and port first asked. Each hop has an easy handle of its own, and a share handle carries
 * the cookies from one to the next.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>

#include "engine/core/Arrivals.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WorkerThread.h"

namespace engine {
namespace {

constexpr int kMostRedirects = 5;
constexpr int kPollMilliseconds = 1000;
constexpr long kFirstRedirect = 300;
constexpr long kLastRedirect = 399;
constexpr long kTemporaryRedirect = 307;
constexpr long kPermanentRedirect = 308;

struct Body {
    std::string& bytes;
    std::size_t largest;
    bool tooLong = false;
};

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<Body*>(target);
    // Curl hands over the body already unpacked, so the limit counts decompressed bytes. A body of
    // exactly `largest` bytes still passes.
    body.tooLong = body.bytes.size() + count > body.largest;
    // Taking fewer bytes than offered makes curl end the transfer with a write error; `tooLong`
    // lets performOnce() tell this case from other failures.
    if (body.tooLong) return 0;
    body.bytes.append(bytes, count);
    return count;
}

/// Host and port, the port filled in from the scheme where the address has none; empty for no usable address. An
/// address without a scheme is read as the transfer reads it.
std::string hostAndPort(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK) return {};
    char* host = nullptr;
    char* port = nullptr;
    std::string result;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK &&
        curl_url_get(parsed.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
        result = fmt::format("{}:{}", host, port);
        std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    // Freeing null does nothing, so this holds whichever of the two lookups failed.
    curl_free(host);
    curl_free(port);
    return result;
}

void configure(CURL* curl, const HttpRequest& request, Body& body) {
    const auto milliseconds = [](float seconds) { return std::lround(seconds * 1000); };
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are followed here, where their host can be checked.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    // Keeps curl from using signals for its timeouts, which do not suit a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // Switches cookies on, with no file.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // A kept connection that has gone stale would make the library send a POST twice.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeout));
    // This limit covers the whole transfer, connecting included, hence the sum: 10 and 20 seconds
    // give 30000 ms.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds(request.connectTimeout + request.readTimeout));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (request.method == HttpRequest::Method::Post) {
        // Curl keeps this pointer without copying the bytes, so the request must outlive the
        // transfer. The explicit size below lets a form contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
}

void complete(const std::string& url, HttpResponse response, const HttpClient::Completion& completion) {
    std::string body = std::move(response.body);
    // The response is captured after its body has been moved out, so the bytes are not held twice;
    // the text that admit() gives back takes their place.
    admit({url, std::move(body), [response, completion](std::string text) mutable {
               response.body = std::move(text);
               completion(response);
           }});
}

}  // namespace

struct HttpClient::Worker {
    // Shares cookies and nothing else. No lock functions are set, which holds only as long as all
    // transfers run on the one worker thread.
    Worker() { curl_share_setopt(cookies.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE); }

    ~Worker() {
        // Set before the wakeup, so that transfer() sees it as soon as its poll returns.
        stopping = true;
        curl_multi_wakeup(multi.get());
    }

    HttpResponse perform(const HttpRequest& request) {
        const std::string asked = hostAndPort(request.url);
        HttpRequest hop = request;
        for (int redirects = 0;; ++redirects) {
            HttpResponse response{.tag = request.tag};
            std::string location;
            const long status = performOnce(hop, response, location);
            if (!response.error.empty() || location.empty() || status < kFirstRedirect || status > kLastRedirect) {
                return response;
            }
            // `redirects` counts the hops already followed, so five are followed and a sixth
            // redirect fails.
            if (redirects == kMostRedirects) {
                return {.tag = request.tag, .error = fmt::format("more than {} redirects", kMostRedirects)};
            }
            // An empty `asked` has to fail by itself, since two unusable addresses would otherwise
            // compare equal.
            if (const std::string host = hostAndPort(location); asked.empty() || host != asked) {
                return {.tag = request.tag,
                        .error = fmt::format("refused a redirect to another host ({})", host),
                        .refusedHost = host};
            }
            hop.url = std::move(location);
            // As browsers do: only these two keep the method and the form.
            if (status != kTemporaryRedirect && status != kPermanentRedirect) {
                hop.method = HttpRequest::Method::Get;
                hop.body.clear();
            }
        }
    }

    /// The status; the address of a redirect goes to `location`.
    long performOnce(const HttpRequest& request, HttpResponse& response, std::string& location) {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
        curl_easy_setopt(easy.get(), CURLOPT_SHARE, cookies.get());
        Body body{response.body, request.largestBody};
        configure(easy.get(), request, body);
        if (const CURLcode result = transfer(easy.get()); result != CURLE_OK) {
            // Replaces the whole response, so the part of a body that arrived before the failure
            // is dropped.
            response = {.tag = request.tag, .tooLong = body.tooLong};
            response.error = body.tooLong ? fmt::format("the answer is longer than {} bytes", request.largestBody)
                                          : curl_easy_strerror(result);
            return 0;
        }
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        const char* redirect = nullptr;
        curl_easy_getinfo(easy.get(), CURLINFO_REDIRECT_URL, &redirect);
        if (redirect) location = redirect;
        response.status = static_cast<int>(status);
        // A redirect with an address is no error yet, as perform() decides about it. Other
        // statuses outside 200 to 299 are errors, but keep their status and body.
        if (!response.succeeded() && location.empty()) response.error = fmt::format("HTTP status {}", status);
        return status;
    }

    /// Goes through the multi interface, so that quitting need not wait for a slow server.
    CURLcode transfer(CURL* easy) {
        curl_multi_add_handle(multi.get(), easy);
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stopping) {
            // Sleeps until a socket is ready, the destructor wakes it or a second has passed.
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        // A finished transfer leaves a message here. When `stopping` ended the loop early there is
        // none, and the request counts as aborted.
        const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
        const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy);
        return result;
    }

    /// Taken first, so that the scheduler outlives this thread when the program ends.
    Scheduler& scheduler = Scheduler::main();
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> cookies{curl_share_init(), curl_share_cleanup};
    std::atomic<bool> stopping = false;
    // Declared last, so it starts after the members that its tasks use and is joined before they
    // are destroyed.
    WorkerThread thread;
};

HttpClient::HttpClient() {
    // Has to come before other curl calls, and so before the Worker, whose members create curl
    // handles.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker_ = std::make_unique<Worker>();
}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::get() {
    static HttpClient client;
    return client;
}

void HttpClient::send(HttpRequest request, Completion completion) {
    Worker& worker = *worker_;
    // perform() runs on the worker thread, while the captures of the posted task are being built;
    // only that task's own body waits for the main thread. The URL it keeps is the one first
    // asked, not that of the last hop.
    worker.thread.enqueue([&worker, request = std::move(request), completion = std::move(completion)]() mutable {
        // Moved on, so that what the completion holds is released on the main thread too.
        worker.scheduler.post(
            [url = request.url, response = worker.perform(request), completion = std::move(completion)]() mutable {
                if (completion) complete(url, std::move(response), completion);
            });
    });
}

bool HttpClient::isIdle() const {
    // Posting is the last step of each task, so an idle thread has nothing left to post, though
    // completions may still wait for the next update.
    return worker_->thread.isIdle();
}

std::string HttpClient::escape(std::string_view value) {
    // Curl takes a length of 0 as a request to measure the string itself, which a view without a
    // terminator does not allow.
    if (value.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace engine
