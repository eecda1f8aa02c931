#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/widgets/Button.h"
#include "tests/driver/Command.h"
#include "tests/driver/Inspection.h"

namespace driver {
namespace {

using namespace engine;

/// Lets a screen slide in before it is looked at.
constexpr double kPoseSeconds = 0.5;

template <bool wanted>
Deed expectShown(Words& words) {
    return [target = Target::read(words)](Context& context) {
        return context.await([&] { return Screen().find(target).has_value() == wanted; },
                             wanted ? "the target did not appear" : "the target did not go away");
    };
}

/// The target, or the button that it is the caption of.
const Button* buttonAt(const Target& target) {
    const auto sight = Screen().find(target);
    if (!sight || !sight->node) return nullptr;
    const auto* button = dynamic_cast<const Button*>(sight->node);
    return button ? button : sight->node->ancestor<Button>();
}

template <bool wanted>
Deed expectEnabled(Words& words) {
    return [target = Target::read(words)](Context& context) -> Problem {
        const auto holds = [&target] {
            const Button* button = buttonAt(target);
            return button && button->isEnabled() == wanted;
        };
        if (context.stage.waitUntil(holds, context.patience)) return {};
        return !buttonAt(target) ? "there is no such button"
               : wanted          ? "the button is disabled"
                                 : "the button is enabled";
    };
}

/// Waits until both are in view, then holds if the parts of them in view keep at least the gap between them. It does
/// not wait for that: what moves away later would pass.
Deed expectApart(Words& words) {
    Target first = Target::read(words);
    if (!words.accept("and")) words.complain("and");
    Target second = Target::read(words);
    const float gap = words.accept("by") ? static_cast<float>(words.number()) : 0;
    return [first = std::move(first), second = std::move(second), gap](Context& context) -> Problem {
        const auto bothShown = [&] { return Screen().find(first) && Screen().find(second); };
        if (Problem problem = context.await(bothShown, "the two did not both appear")) return problem;
        const Screen screen;
        const float apart = distance(screen.find(first)->box, screen.find(second)->box);
        if (gap > 0 ? apart >= gap : apart > 0) return {};
        return fmt::format("they lie {:.0f} points apart", apart);
    };
}

/// Waits until it is in view, then holds if no piece of an overlay covers it, as the overlap warning would tell: the
/// guide's text, figure, close button or arrow, or the rim of its hole's frame. It does not wait for that: an overlay
/// still fading in covers nothing.
Deed expectUncovered(Words& words) {
    return [target = Target::read(words)](Context& context) -> Problem {
        if (Problem problem = context.await([&] { return Screen().find(target).has_value(); }, "it did not appear")) {
            return problem;
        }
        const Screen screen;
        const std::vector<std::string> pieces = coveringPieces(screen, *screen.find(target));
        if (pieces.empty()) return {};
        return fmt::format("it is covered by {}", fmt::join(pieces, ", "));
    };
}

void pose(Context& context, bool atOnce) {
    if (!atOnce) context.stage.wait(kPoseSeconds);
}

Deed shot(Words& words) {
    std::string name = words.text();
    if (!name.ends_with(".png")) name += ".png";
    return [name, atOnce = words.accept("now")](Context& context) {
        pose(context, atOnce);
        if (context.attempting) {
            Director::get().record();
            return Problem();
        }
        for (const std::string& warning : layoutWarnings(Screen())) fmt::print("Warning: in {}, {}\n", name, warning);
        return context.device.saveScreenshot(name);
    };
}

Deed tree(Words& words) {
    return [atOnce = words.accept("now")](Context& context) {
        pose(context, atOnce);
        fmt::print("{}", describeTree(Screen()));
        return Problem();
    };
}

Deed patience(Words& words) {
    return [seconds = words.number()](Context& context) {
        context.patience = seconds;
        return Problem();
    };
}

Deed allowMissing(Words& words) {
    return [asset = words.text()](Context& context) {
        asset == "*" ? context.device.excuseAll() : context.device.excuse(asset);
        return Problem();
    };
}

constexpr Command kCommands[] = {
    {"expect", expectShown<true>},
    {"expect-not", expectShown<false>},
    {"expect-enabled", expectEnabled<true>},
    {"expect-disabled", expectEnabled<false>},
    {"expect-apart", expectApart},
    {"expect-uncovered", expectUncovered},
    {"shot", shot},
    {"tree", tree},
    {"patience", patience},
    {"allow-missing", allowMissing},
};

}  // namespace

std::span<const Command> screenCommands() {
    return kCommands;
}

}  // namespace driver
