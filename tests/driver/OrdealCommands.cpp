/*
 * Gives scripts two commands that put the client under strain, one arming a hostile server plan
 * and one letting a Monkey loose. Each reads its words at once and returns a deed that acts on the
 * context later.
 */
#include <fmt/format.h>

#include "tests/driver/Command.h"
#include "tests/driver/Monkey.h"

namespace driver {
namespace {

using namespace engine;

int readCount(Words& words) {
    return Json(words.number()).asInt();
}

Deed hostile(Words& words) {
    // Braces evaluate from left to right, so the words are read in the order written. Without
    // "after", the last number is 0.
    const HostileServer::Plan plan{words.word(), readCount(words), words.accept("after") ? readCount(words) : 0};
    return [plan](Context& context) {
        context.hostile.arm(plan);
        context.device.excuseAll();
        return Problem();
    };
}

Deed monkey(Words& words) {
    return [gestures = readCount(words)](Context& context) -> Problem {
        if (!context.sandbox) return "this needs the sandbox";
        Monkey monkey(context);
        const Problem problem = monkey.play(gestures);
        fmt::print("The monkey made {} gestures and reached: {}\n", monkey.gestures(),
                   fmt::join(monkey.reached(), " "));
        return problem;
    };
}

constexpr Command kCommands[] = {
    {"hostile", hostile},
    {"monkey", monkey},
};

}  // namespace

std::span<const Command> ordealCommands() {
    return kCommands;
}

}  // namespace driver
