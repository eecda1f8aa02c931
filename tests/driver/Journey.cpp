/*
 * Plays a script of steps against the game and turns the outcome into an exit status. A fresh run
 * reads the script, fills in the options and starts a local sandbox unless a server is named; a
 * resumed run takes the steps, clocks and sandbox from the process before it. Both then play one
 * life, step by step through `perform`, until the steps end or a `restart` hands the rest to a new
 * process.
 */
#include "tests/driver/Journey.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "launcher/Desktop.h"
#include "net/SocketChat.h"
#include "shell/AppDelegate.h"
#include "tests/driver/Command.h"
#include "tests/driver/Inspection.h"
#include "tests/driver/Restart.h"

namespace driver {
namespace {

using namespace engine;
using launcher::Options;
namespace fs = std::filesystem;

// Seeds the game's shared generator anew in each life. The seed of the options feeds only the
// context's own generator.
constexpr std::uint64_t kSeed = 1;

/// A fresh folder that goes with this object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::error_code error;
        std::string pattern = fs::temp_directory_path(error) / "ironbloom-XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern must be a string that can be
        // changed.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code error;
        // The overload with an error code keeps the destructor from throwing.
        fs::remove_all(path_, error);
    }

    /// Empty when none could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

const Command* findCommand(std::string_view name) {
    for (const auto table : {inputCommands(), screenCommands(), serverCommands(), deviceCommands(), ordealCommands()}) {
        for (const Command& command : table) {
            if (command.name == name) return &command;
        }
    }
    return nullptr;
}

// Reports what the screen shows at the moment of failure. A screenshot that cannot be saved is
// only mentioned, so the step's own problem stays the result.
int fail(const Step& step, const std::string& problem, Device& device) {
    const Screen screen;
    fmt::print("{}: FAILED: {}\n  {}\n{}", step.place, step.text, problem, describeTexts(screen));
    Director::get().setAnimating(true);
    if (const auto noPicture = device.saveScreenshot("failure.png")) fmt::print("No screenshot: {}\n", *noPicture);
    return EXIT_FAILURE;
}

/// One life of the client: from its launch to the journey's end or its next `restart`.
int playLife(const Options& options, std::span<const Step> steps, SandboxLink* sandbox) {
    if (!launcher::prepareDevice(options)) return EXIT_FAILURE;
    // The game must know the sandbox's port before it launches, and each life asks for it again.
    if (sandbox) launcher::useSandbox(sandbox->call(SandboxLink::Operation::WebPort).asInt());
    Random::shared() = Random(kSeed);

    // Declared before the application, so that it is destroyed after it.
    Device device(options);
    game::AppDelegate application;
    Context context{application, device, sandbox, Random(Json(options.seed).asInt64()), options.verbose};
    if (!application.applicationDidFinishLaunching()) return EXIT_FAILURE;

    auto step = steps.begin();
    while (step != steps.end() && step->text != "restart") {
        if (options.verbose) fmt::print("{}: {}\n", step->place, step->text);
        const Problem problem = perform(*step, context);
        // A problem in an attempted step is forgiven, but not one of the stage itself.
        if (problem && (!step->attempted || context.stage.problem())) return fail(*step, *problem, device);
        if (problem) fmt::print("{}: the attempt ends: {}\n", step->place, *problem);
        // A failed attempt skips the rest of its run of attempted steps: if steps 5 to 7 are
        // attempted and 5 fails, play goes on at 8.
        step = problem ? std::find_if_not(step, steps.end(), std::mem_fn(&Step::attempted)) : step + 1;
    }
    // Also runs before a restart, since the hostile server ends with this process.
    if (const auto problem = context.hostile.finish()) return fail({options.script, "hostile"}, *problem, device);
    // Only now, so that one run lists all that is missing and still leaves its screenshots.
    if (const auto missing = device.missingAssets()) {
        fmt::print("{}: FAILED\n  {}\n", options.script, *missing);
        return EXIT_FAILURE;
    }
    if (step == steps.end()) return EXIT_SUCCESS;

    std::vector<Step> remaining(step + 1, steps.end());
    // What this process was told must be told to the next one as steps. Both go in at the front,
    // so `allow-missing *` ends up first, then the unused order, then the steps after the
    // `restart`.
    if (const auto order = context.hostile.unusedOrder()) remaining.insert(remaining.begin(), {step->place, *order});
    if (device.excusesAll()) remaining.insert(remaining.begin(), {step->place, "allow-missing *"});
    game::SocketChat::getInstance().changeAccount();
    return continueInNewProcess(options, remaining, sandbox);
}

/// Goes on with the old process's clocks, the monotonic one too: the sandbox there goes by it.
void takeOverClocks(const Handover& handover) {
    Clock::useVirtualTime(handover.now);
    // Sets the monotonic clock alone, however far it is from the old process's.
    const double behind = handover.monotonic - Clock::monotonic();
    // Advancing moves both clocks, and the jump takes the calendar back by the same amount. If the
    // old process stood at 500 and this one at 2, both gain 498, then the calendar alone loses 498
    // and is at `now` again.
    Clock::advance(behind);
    Clock::jump(-behind);
}

int resume(const Options& options) {
    const auto handover = receiveHandover();
    if (!handover) return launcher::kUsageStatus;
    // Without a sandbox the run goes by real time, and there is nothing to take over.
    if (handover->sandbox) takeOverClocks(*handover);
    return playLife(options, handover->steps, handover->sandbox.get());
}

/// The command line beats the header, which beats the defaults.
void adoptHeader(Options& options, const Script& script) {
    // Fills only what is still empty, which gives the command line its precedence. The player has
    // no default and may stay empty.
    if (options.player.empty()) options.player = script.player;
    if (options.size.empty()) options.size = script.size.empty() ? Options::kDefaultSize : script.size;
    if (options.language.empty()) options.language = script.language.empty() ? "en" : script.language;
    if (options.seed.empty()) options.seed = script.seed.empty() ? "1" : script.seed;
}

int begin(Options options) {
    Script script;
    const Problem unreadable = script.load(options.script);
    adoptHeader(options, script);
    // The options are judged after the header has been adopted, so that values from the script are
    // checked too. An unreadable script is reported before a bad option.
    if (const std::string mistake = unreadable.value_or(options.complaint()); !mistake.empty()) {
        logLine(mistake);
        return launcher::kUsageStatus;
    }

    // Lives until this function returns, so the data folder inside it lasts as long as the play.
    const TemporaryFolder scratch;
    if (scratch.path().empty()) {
        logLine("Cannot make a temporary folder.");
        return EXIT_FAILURE;
    }
    if (options.dataFolder.empty()) options.dataFolder = scratch.path() + "/data";

    std::unique_ptr<SandboxLink> sandbox;
    if (options.server.empty()) {
        // Virtual time begins before the sandbox starts; with a named server the clock is left
        // real.
        Clock::useVirtualTime(kStartOfTime);
        sandbox = LocalSandbox::start(options.sandboxOptions());
        if (!sandbox) return EXIT_FAILURE;
    }
    const int status = playLife(options, script.steps, sandbox.get());
    if (status == EXIT_SUCCESS) fmt::print("{}: passed, {} steps\n", options.script, script.steps.size());
    return status;
}

}  // namespace

// Reads the whole command before doing it, so a mistake in the words changes nothing in the game.
// A problem of the stage outranks the deed's own, and a deed that went well still fails if it
// leaves an unfilled placeholder in view, unless the device excuses everything.
Problem perform(const Step& step, Context& context) {
    Words words(step.text);
    const Command* command = findCommand(words.word());
    if (!command) return "there is no such command";
    const Deed deed = command->read(words);
    if (auto mistake = words.problem()) return mistake;

    context.attempting = step.attempted;
    const Problem problem = deed(context);
    if (context.stage.problem()) return context.stage.problem();
    return problem || context.device.excusesAll() ? problem : findUnfilledPlaceholder(Screen());
}

int playJourney(Options options) {
    // By lines, so that the driver's output and the game's log keep their order.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    return options.resumes ? resume(options) : begin(std::move(options));
}

}  // namespace driver
