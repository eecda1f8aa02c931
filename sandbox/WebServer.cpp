#include "sandbox/WebServer.h"

#include <httplib.h>

#include "sandbox/Transcript.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

constexpr int kNotFound = 404;
constexpr int kUnavailable = 503;
/// Stopping waits for every connection's thread, which gives up a connection that asks nothing only after the first,
/// and a stalled transfer after the second: short, so that the game ends at once. The client asks as soon as it has
/// connected, and reads all that it is sent.
constexpr time_t kIdleSeconds = 1;
constexpr time_t kStalledSeconds = 2;

std::string_view lastSegment(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

Json fieldsOf(const httplib::Request& request) {
    Json form = Json::object();
    for (const auto& [key, value] : request.params) form.set(key, value);
    return form;
}

/// A form as it may be shown. Only a login uses "server_id" for what it says: others put a password or a code there.
Json withoutSecrets(Json form) {
    form.erase("password");
    if (form["type"].asString() != "2") form.erase("server_id");
    return form;
}

std::optional<std::string> bodyOf(const Transcript::Answer& answer) {
    return answer.reply ? std::optional(answer.reply->dump()) : std::nullopt;
}

}  // namespace

WebServer::WebServer(World& world, Transcript& transcript, std::mutex& mutex)
    : world_(world), transcript_(transcript), mutex_(mutex), server_(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(mutex_);
        if (!up_) {
            response.status = kUnavailable;
            return;
        }
        const bool isForm = request.method == "POST" || world_.registry().forms_.contains(lastSegment(request.path));
        if (const std::string& detour = world_.state<Detour>().to; !isForm && !detour.empty()) {
            return response.set_redirect(detour + request.path);
        }
        const auto body = isForm ? serveForm(request.path, fieldsOf(request)) : serveFile(request.path);
        if (body) {
            response.set_content(*body, isForm ? "application/json" : "application/octet-stream");
        } else {
            response.status = kNotFound;
        }
    };
    server_->Get(".*", serve).Post(".*", serve);
    // A connection kept alive would hold up the server's end.
    server_->set_keep_alive_max_count(1).set_tcp_nodelay(true);
    server_->set_keep_alive_timeout(kIdleSeconds).set_read_timeout(kStalledSeconds).set_write_timeout(kStalledSeconds);
    // Without the library's port sharing, which could give two sandboxes the same port.
    server_->set_socket_options([](socket_t) {});
}

WebServer::~WebServer() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

int WebServer::listen() {
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) return port;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun to run would be lost.
    while (!server_->is_running()) std::this_thread::yield();
    return port;
}

std::optional<std::string> WebServer::serveForm(std::string_view path, const Json& form) {
    const auto& forms = world_.registry().forms_;
    const auto found = forms.find(lastSegment(path));
    if (found == forms.end()) return std::nullopt;
    const std::string& name = found->second.name;
    if (const auto scripted = transcript_.record({name, name, withoutSecrets(form)})) return bodyOf(*scripted);
    return found->second.handler(world_, form).dump();
}

std::optional<std::string> WebServer::serveFile(std::string_view path) {
    const Request request{"download", "download", {{"file", lastSegment(path)}}};
    if (const auto scripted = transcript_.record(request)) return bodyOf(*scripted);
    for (const auto& [prefix, handler] : world_.registry().files_) {
        if (path.starts_with(prefix)) return handler(world_, path.substr(prefix.size()));
    }
    return std::nullopt;
}

}  // namespace sandbox
