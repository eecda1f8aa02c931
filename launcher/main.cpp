#include <csignal>

#include "launcher/Desktop.h"
#include "launcher/Play.h"
#include "tests/driver/Journey.h"

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    // A file grown past the size limit fails its save, which the game survives, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    launcher::tuneAllocator();
    const auto parsed = launcher::parseGameOptions(argc, argv);
    const auto* options = std::get_if<launcher::Options>(&parsed);
    if (!options) return std::get<int>(parsed);
    return options->script.empty() ? launcher::play(*options) : driver::playJourney(*options);
}
