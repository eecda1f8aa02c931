/*
 * Carries out sandbox calls in the process that holds the sandbox, and keeps a tick for each
 * request received, so that requests can be claimed one by one and the rest listed. The ticks
 * match the sandbox's list by index, so `requests` has to run before they are read: it brings them
 * to the same length.
 */
#include "tests/driver/SandboxLink.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "sandbox/Sandbox.h"

namespace driver {

using engine::Clock;
using engine::Json;

std::unique_ptr<LocalSandbox> LocalSandbox::start(sandbox::Options options) {
    auto started = sandbox::Sandbox::start(std::move(options));
    return started ? std::make_unique<LocalSandbox>(std::move(started)) : nullptr;
}

LocalSandbox::LocalSandbox(std::unique_ptr<sandbox::Sandbox> sandbox) : sandbox_(std::move(sandbox)) {}
// Defined here because the header only declares Sandbox, and unique_ptr needs the whole type to
// destroy it.
LocalSandbox::~LocalSandbox() = default;

Json LocalSandbox::call(Operation operation, const Json& arguments) {
    const std::string name = arguments["name"].asString();
    const Json& body = arguments["body"];
    switch (operation) {
        case Operation::WebPort: return sandbox_->webPort();
        case Operation::Update: return update(arguments["monotonic"].asDouble());
        case Operation::Cheat: return sandbox_->cheat(name, body);
        case Operation::TickOff: return tickOff(name, body);
        case Operation::Outstanding: return outstanding();
        case Operation::Push: sandbox_->push(name, body); break;
        case Operation::Answer: sandbox_->answer(name, body.isNull() ? std::nullopt : std::optional(body)); break;
        case Operation::Drop: sandbox_->drop(); break;
        case Operation::SetWebUp: sandbox_->setWebServerUp(arguments["up"].asBool()); break;
        case Operation::TickOffAll: tickedOff_.assign(requests().size(), true); break;
    }
    return {};
}

// Moves the clock forward only. With the caller at 105 and this process at 100 it advances by 5; a
// caller in the same process finds nothing to catch up.
Json LocalSandbox::update(double monotonic) {
    // By the monotonic clock, which the sandbox goes by: the client's wall clock may have been set.
    if (monotonic > Clock::monotonic()) Clock::advance(monotonic - Clock::monotonic());
    sandbox_->update();
    const game::Traffic traffic = sandbox_->traffic();
    return Json::array({traffic.connecting, traffic.connected, traffic.sent, traffic.received});
}

bool LocalSandbox::tickOff(std::string_view name, const Json& body) {
    const auto all = requests();
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Requests already ticked are passed over, so two equal requests take two calls to tick
        // off.
        if (tickedOff_[i] || !all[i].goesBy(name) || !contains(all[i].body, body)) continue;
        tickedOff_[i] = true;
        return true;
    }
    return false;
}

Json LocalSandbox::outstanding() {
    Json texts = Json::array();
    const auto all = requests();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!tickedOff_[i]) texts.push(all[i].name + ' ' + all[i].body.dump());
    }
    return texts;
}

std::vector<sandbox::Request> LocalSandbox::requests() {
    auto all = sandbox_->received();
    // New entries start unticked and earlier ticks keep their places, which holds as long as the
    // sandbox adds requests at the end of its list.
    tickedOff_.resize(all.size());
    return all;
}

// {"a": 1} is in {"a": 1, "b": 2}, but [1] is not in [1, 2]. The elements of an array are compared
// in order by the same rule, so each may have members that `part` leaves out. A null member of
// `part` asks just that the key be there.
bool contains(const Json& whole, const Json& part) {
    if (part.isArray()) return whole.isArray() && std::ranges::equal(whole.items(), part.items(), contains);
    if (!part.isObject()) return part.isNull() || whole == part;
    return std::ranges::all_of(part.members(), [&whole](const Json::Member& member) {
        return whole.has(member.key) && contains(whole[member.key], member.value);
    });
}

}  // namespace driver
