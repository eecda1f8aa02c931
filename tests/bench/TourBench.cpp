#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "shell/kit/Layer.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"
#include "tests/driver/Screen.h"

namespace bench {
namespace {

constexpr int kMoreTours = 10;
constexpr int kFinger = 0;
/// The frames after a tap: a few for the request and its reply, then longer ones in which the screen slides in.
constexpr float kFramesAfterTap[] = {kFrame, kFrame, kFrame, 0.2f, 0.2f, 0.2f};

/// Taps through the screens, drawing each, and keeps for every tap the CPU time of the longest frame that followed, and
/// the classes of the layers that it showed.
class Tour {
public:
    explicit Tour(Game& game) : game_(game) {
        const driver::Problem problem = script_.load(IRONBLOOM_TOUR);
        require(!problem, problem.value_or(""));
    }

    void walk() {
        for (const driver::Step& step : script_.steps) {
            driver::Words words(step.text);
            words.accept("tap") ? tap(step, driver::Target::read(words)) : game_.play(step.text);
        }
    }

    void forgetTimes() { seconds_.clear(); }

    void look() {
        const driver::Screen screen;
        for (const driver::Sight& sight : screen.sights()) {
            if (dynamic_cast<const game::Layer*>(sight.node)) reached_.insert(driver::classOf(*sight.node));
        }
    }

    const std::set<std::string>& reached() const { return reached_; }

    /// Its place in the script and its time, by the median of each tap's times.
    std::pair<std::string, double> slowestTap() const {
        const auto median = [](const auto& entry) { return entry.second.median(); };
        const auto& slowest = *std::ranges::max_element(seconds_, {}, median);
        const std::string& place = slowest.first->place;
        return {place.substr(place.rfind('/') + 1), median(slowest)};
    }

private:
    void tap(const driver::Step& step, const driver::Target& target) {
        const auto point = game_.context().hand.aim(target, game_.context().patience);
        require(point.has_value(), fmt::format("{}: {}: the target is out of reach", step.place, step.text));
        game_.recordFrame([&] { game_.director.touchBegan(kFinger, *point); });
        double longest = game_.recordFrame([&] { game_.director.touchEnded(kFinger, *point); });
        for (const float seconds : kFramesAfterTap) longest = std::max(longest, game_.recordFrame({}, seconds));
        seconds_[&step].add(longest);
        if (target.name != "close") game_.draw();
        look();
    }

    Game& game_;
    driver::Script script_;
    std::map<const driver::Step*, Samples> seconds_;
    std::set<std::string> reached_;
};

}  // namespace

void tour() {
    Game game;
    Tour tour(game);
    for (const char* launchScreen : {"expect #splash", "expect #startButton"}) {
        game.play(launchScreen);
        game.draw();
        tour.look();
    }
    game.play("login");
    tour.walk();
    // Beside the table, for whoever extends the tour.
    fmt::print(stderr, "The tour showed {} classes of layer: {}\n", tour.reached().size(),
               fmt::join(tour.reached(), " "));
    const double firstPeak = peakResidentBytes() - game.bareWindowBytes();
    tour.forgetTimes();
    for (int round = 0; round < kMoreTours; ++round) tour.walk();
    const double lastPeak = peakResidentBytes() - game.bareWindowBytes();

    const auto [tap, seconds] = tour.slowestTap();
    report(fmt::format("Slowest screen to open, warm: CPU of its longest frame ({})", tap), seconds,
           {16, kMilliseconds});
    report("Peak memory over a tour of the screens, above a bare GL window", firstPeak, {200, kMegabytes});
    report("Growth of that peak over ten more tours", lastPeak / firstPeak - 1, {2, kPercent});
}

}  // namespace bench
