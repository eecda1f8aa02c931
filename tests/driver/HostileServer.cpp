#include "tests/driver/HostileServer.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "net/SocketChat.h"
#include "shell/kit/Screen.h"
#include "tests/driver/Mutation.h"

namespace driver {
namespace {

using namespace engine;

/// Time enough for what a message posts to be heard.
constexpr int kFramesAfterMutant = 2;
/// Now and then the countdowns and animations get to work on what a mutant has left.
constexpr double kPauseShare = 0.1;
constexpr double kPauseSeconds = 1.5;
constexpr int kMostScreens = 12;

bool isFromSocket(const Arrival& arrival) {
    return arrival.source.starts_with(game::kReplyKeyPrefix);
}

std::string nameOf(const Arrival& arrival) {
    if (isFromSocket(arrival)) return arrival.source.substr(game::kReplyKeyPrefix.size());
    const std::string path = arrival.source.substr(0, arrival.source.find('?'));
    return path.substr(path.rfind('/') + 1);
}

bool isConnected() {
    return game::SocketChat::getInstance().traffic().connected;
}

std::vector<Weak<game::Screen>> openScreens() {
    std::vector<Weak<game::Screen>> screens;
    for (Node* node : Director::get().scene().children()) {
        if (auto* screen = dynamic_cast<game::Screen*>(node)) screens.emplace_back(screen);
    }
    return screens;
}

}  // namespace

HostileServer::HostileServer(Stage& stage, Hand& hand, Random& random, bool verbose)
    : stage_(stage), hand_(hand), random_(random), verbose_(verbose) {
    interceptArrivals([this](Arrival arrival) { intercept(std::move(arrival)); });
    stage_.afterEachFrame([this] { releaseHeld(); });
}

HostileServer::~HostileServer() {
    interceptArrivals({});
    stage_.afterEachFrame({});
}

std::optional<std::string> HostileServer::unusedOrder() const {
    if (plan_.victim.empty() || firstVictim_) return std::nullopt;
    return fmt::format("hostile {} {} after {}", plan_.victim, plan_.mutants, plan_.spared);
}

void HostileServer::intercept(Arrival arrival) {
    if (isFromSocket(arrival) && std::exchange(losesNext_, false)) return;
    const std::string name = nameOf(arrival);
    if (verbose_ && Json::parse(arrival.text)) fmt::print("Heard {}\n", name);

    const bool isVictim = !striking_ && name == plan_.victim && plan_.spared-- <= 0;
    if (!isVictim && held_.empty()) return arrival.deliver(std::move(arrival.text));
    held_.push_back(std::move(arrival));
}

void HostileServer::releaseHeld() {
    for (const Arrival& arrival : std::exchange(held_, {})) {
        if (nameOf(arrival) == plan_.victim) {
            strike(arrival);
        } else {
            arrival.deliver(arrival.text);
        }
    }
}

void HostileServer::strike(const Arrival& arrival) {
    // Later victims get a single mutant. So does every web request, whose completion counts on running once.
    const int count = firstVictim_ || !isFromSocket(arrival) ? 1 : plan_.mutants - plan_.mutants / 3;
    if (!firstVictim_) firstVictim_ = arrival;
    striking_ = true;
    whileOpen_ += deliverMutants(arrival, count);
    striking_ = false;
    // The truth lets the journey go on; without it, later screens meet what the last mutant has done to the models.
    if (isFromSocket(arrival) && random_.chance(0.5)) arrival.deliver(arrival.text);
}

int HostileServer::deliverMutants(const Arrival& arrival, int count) {
    int delivered = 0;
    for (; delivered < count && (isConnected() || !isFromSocket(arrival)); ++delivered) {
        const auto before = openScreens();
        const std::string mutant = mutate(arrival.text, random_);
        if (verbose_) fmt::print("Mutant of {}: {}\n", plan_.victim, mutant);
        arrival.deliver(mutant);
        stage_.playFrames(kFramesAfterMutant);
        if (random_.chance(kPauseShare)) stage_.skip(kPauseSeconds);
        Director::get().record();

        // What the last mutant opens stays for the journey; the others' screens would only pile up.
        for (const auto& screen : openScreens()) {
            const bool isNew = std::ranges::count(before, screen.get(), &Weak<game::Screen>::get) == 0;
            if (screen && isNew && delivered + 1 < count && screen->name() != "waitingView") screen->close();
        }
    }
    return delivered;
}

Problem HostileServer::finish() {
    if (!firstVictim_) return {};
    int afterClosing = 0;
    if (isFromSocket(*firstVictim_)) {
        striking_ = true;
        for (int closed = 0; closed < kMostScreens && hand_.closeTopmost(); ++closed) {
        }
        afterClosing = deliverMutants(*firstVictim_, plan_.mutants / 3);
    }
    fmt::print("Mutants of {}: {} while open, {} after closing\n", plan_.victim, whileOpen_, afterClosing);
    return hand_.outwait();
}

}  // namespace driver
