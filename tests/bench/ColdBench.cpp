#include <fmt/format.h>

#include <algorithm>

#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"
#include "tests/driver/Screen.h"

namespace bench {
namespace {

constexpr int kFinger = 0;
/// The frames after a tap, as in the warm tour: a few for the request and its reply, then longer ones.
constexpr float kFramesAfterTap[] = {kFrame, kFrame, kFrame, 0.2f, 0.2f, 0.2f};

struct Slowest {
    std::string place;
    double seconds = 0;
};

/// Walks the tour once, from a fresh process: every picture, text and screen is met for the first time.
class ColdTour {
public:
    explicit ColdTour(Game& game) : game_(game) {
        const driver::Problem problem = script_.load(IRONBLOOM_TOUR);
        require(!problem, problem.value_or(""));
    }

    void walk() {
        for (const driver::Step& step : script_.steps) {
            driver::Words words(step.text);
            words.accept("tap") ? tap(step, driver::Target::read(words)) : game_.play(step.text);
        }
    }

    double longestFrame() const { return longestFrame_; }
    const Slowest& slowestScreen() const { return slowestScreen_; }

private:
    void tap(const driver::Step& step, const driver::Target& target) {
        const auto point = game_.context().hand.aim(target, game_.context().patience);
        require(point.has_value(), fmt::format("{}: {}: the target is out of reach", step.place, step.text));
        note(game_.recordFrame([&] { game_.director.touchBegan(kFinger, *point); }));
        // The screen opens in one of the frames after the finger lifts.
        double opening = note(game_.recordFrame([&] { game_.director.touchEnded(kFinger, *point); }));
        for (const float seconds : kFramesAfterTap) opening = std::max(opening, note(game_.recordFrame({}, seconds)));
        if (opening > slowestScreen_.seconds) {
            slowestScreen_ = {step.place.substr(step.place.rfind('/') + 1), opening};
        }
        if (target.name != "close") game_.draw();
    }

    double note(double seconds) {
        longestFrame_ = std::max(longestFrame_, seconds);
        return seconds;
    }

    Game& game_;
    driver::Script script_;
    double longestFrame_ = 0;
    Slowest slowestScreen_;
};

}  // namespace

void coldTour() {
    Game game;
    ColdTour tour(game);
    for (const char* launchScreen : {"expect #splash", "expect #startButton"}) {
        game.play(launchScreen);
        game.draw();
    }
    game.play("login");
    tour.walk();
    report("Longest frame of the first tour: CPU before rasterising", tour.longestFrame(), {16, kMilliseconds});
    report(fmt::format("Slowest screen to open, cold: CPU of its longest frame ({})", tour.slowestScreen().place),
           tour.slowestScreen().seconds, {16, kMilliseconds});
}

}  // namespace bench
