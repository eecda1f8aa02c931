#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <vector>

#include "shell/kit/Layer.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Game.h"
#include "tests/driver/Screen.h"

namespace bench {
namespace {

constexpr int kTours = 100;
/// The memory's growth is taken from this tour on, when every screen has been seen often.
constexpr int kSettledTour = 10;
/// Real time for the tours, so that the whole benchmark stays within its minutes on a slow machine: a hundred tours
/// take some 240 s on a busy one.
constexpr double kSecondsForTours = 250;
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

    /// After the first walk, whose times are those of screens opened cold and whose classes are all that the later
    /// walks would show. Each tap's times are held in room made for all the tours, so that they do not add to the
    /// memory measured as the tours go on.
    void forgetTimes() {
        for (auto& [step, times] : seconds_) {
            times.clear();
            times.reserve(kTours);
        }
        looking_ = false;
    }

    void look() {
        const driver::Screen screen;
        for (const driver::Sight& sight : screen.sights()) {
            if (dynamic_cast<const game::Layer*>(sight.node)) reached_.insert(driver::classOf(*sight.node));
        }
    }

    const std::set<std::string>& reached() const { return reached_; }

    /// Its place in the script and its time, by the median of each tap's times.
    std::pair<std::string, double> slowestTap() const {
        const auto median = [](const auto& entry) {
            Samples samples;
            for (const double seconds : entry.second) samples.add(seconds);
            return samples.median();
        };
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
        seconds_[&step].push_back(longest);
        if (target.name != "close") game_.draw();
        if (looking_) look();
    }

    Game& game_;
    driver::Script script_;
    std::map<const driver::Step*, std::vector<double>> seconds_;
    std::set<std::string> reached_;
    bool looking_ = true;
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
    int walked = 1;
    double settledPeak = firstPeak;
    const double seconds = wallSecondsOf([&] {
        const auto started = std::chrono::steady_clock::now();
        const std::chrono::duration<double> budget(kSecondsForTours);
        while (walked < kTours && std::chrono::steady_clock::now() - started < budget) {
            tour.walk();
            if (++walked == kSettledTour) settledPeak = peakResidentBytes() - game.bareWindowBytes();
        }
    });
    require(walked > kSettledTour, "too few tours fitted in the time");
    const double lastPeak = peakResidentBytes() - game.bareWindowBytes();
    const std::string fitted = walked < kTours ? fmt::format(" (as many as fitted in {:.0f} s, at {:.1f} s a tour)",
                                                             kSecondsForTours, seconds / (walked - 1))
                                               : "";

    const auto [tap, slowest] = tour.slowestTap();
    report(fmt::format("Slowest screen to open, warm: CPU of its longest frame ({})", tap), slowest,
           {16, kMilliseconds});
    report("Peak memory over a tour of the screens, above a bare GL window", firstPeak, {200, kMegabytes});
    report(fmt::format("Peak memory after {} tours{}", walked, fitted), lastPeak, {200, kMegabytes});
    report(fmt::format("Growth of the peak from tour {} to tour {}", kSettledTour, walked), lastPeak / settledPeak - 1,
           {1, kPercent});
}

}  // namespace bench
