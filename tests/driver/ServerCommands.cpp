/*
 * Commands that steer the sandbox server or check what the client sent to it. Each one reads its
 * words when it is built and returns a deed that runs later with a context. The deeds share one
 * wrapper that demands a sandbox. Those that set something up just make the call, while those that
 * the client should react to also play a few frames.
 */
#include <fmt/format.h>

#include "tests/driver/Command.h"

namespace driver {
namespace {

using engine::Json;
using Operation = SandboxLink::Operation;

/// Time enough for a push and the message that it posts.
constexpr int kReactionFrames = 3;
constexpr int kRequestsShown = 12;

Deed withSandbox(std::function<Problem(Context&, SandboxLink&)> deed) {
    return [deed = std::move(deed)](Context& context) -> Problem {
        // Against a real server the command fails with this message, and the wrapped deed can rely
        // on the reference.
        if (!context.sandbox) return "this needs the sandbox";
        return deed(context, *context.sandbox);
    };
}

/// Takes effect before the next frame is played.
Deed arrange(Operation operation, Json arguments = {}) {
    return withSandbox([operation, arguments](Context&, SandboxLink& sandbox) {
        sandbox.call(operation, arguments);
        return Problem();
    });
}

/// Lets the client react.
Deed cause(Operation operation, Json arguments = {}) {
    return withSandbox([operation, arguments](Context& context, SandboxLink& sandbox) -> Problem {
        // Just a plain false counts as a refusal; other answers, null among them, pass.
        if (sandbox.call(operation, arguments) == Json(false)) return "the sandbox knows no such verb";
        context.stage.playFrames(kReactionFrames);
        return {};
    });
}

// The name comes first and the rest of the line is the body, which is null when nothing follows.
Json readMessage(Words& words) {
    const std::string name = words.word();
    return {{"name", name}, {"body", words.json()}};
}

Deed answer(Words& words) {
    const std::string name = words.word();
    // An omitted body would read as null, just what "none" gives, so it has to be asked for here.
    if (words.atEnd()) words.complain("JSON or \"none\"");
    return arrange(Operation::Answer, {{"name", name}, {"body", words.accept("none") ? Json() : words.json()}});
}

Deed web(Words& words) {
    const bool up = words.accept("up");
    if (!up && !words.accept("down")) words.complain("\"up\" or \"down\"");
    return arrange(Operation::SetWebUp, {{"up", up}});
}

std::string latestRequests(SandboxLink& sandbox, int count) {
    // The list is kept in a variable because the loop below reads its items in place.
    const Json all = sandbox.call(Operation::Outstanding);
    std::string lines;
    // The count is capped since last() must not ask for more than there is. The newest end of the
    // list is taken, in its own order.
    for (const Json& request : all.items().last(std::min(count, all.size()))) lines += "\n  " + request.asString();
    return lines;
}

Deed sent(Words& words) {
    return withSandbox([wanted = readMessage(words)](Context& context, SandboxLink& sandbox) -> Problem {
        // The sandbox is asked again at each look, until it says yes or patience runs out.
        const auto found = [&] { return sandbox.call(Operation::TickOff, wanted).asBool(); };
        if (context.stage.waitUntil(found, context.patience)) return {};
        return "no such request came; the latest were:" + latestRequests(sandbox, kRequestsShown);
    });
}

Deed notSent(Words& words) {
    return withSandbox([unwanted = readMessage(words)](Context& context, SandboxLink& sandbox) {
        // Unlike `sent`, this gives the client a fixed few frames and then asks once; a request
        // that comes later is not noticed.
        context.stage.playFrames(kReactionFrames);
        return sandbox.call(Operation::TickOff, unwanted).asBool() ? Problem("the request was sent") : Problem();
    });
}

Deed requests(Words&) {
    return withSandbox([](Context&, SandboxLink& sandbox) {
        // The largest int lifts the limit, as the count is capped to the size of the list.
        fmt::print("Requests:{}\n", latestRequests(sandbox, std::numeric_limits<int>::max()));
        return Problem();
    });
}

constexpr Command kCommands[] = {
    {"sent", sent},
    {"not-sent", notSent},
    {"forget-sent", [](Words&) { return arrange(Operation::TickOffAll); }},
    {"requests", requests},
    {"answer", answer},
    {"web", web},
    {"push", [](Words& words) { return cause(Operation::Push, readMessage(words)); }},
    {"sandbox", [](Words& words) { return cause(Operation::Cheat, readMessage(words)); }},
    {"drop", [](Words&) { return cause(Operation::Drop); }},
};

}  // namespace

std::span<const Command> serverCommands() {
    // The span points at a constant with static lifetime, so it stays valid for its users.
    return kCommands;
}

}  // namespace driver
