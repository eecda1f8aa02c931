/*
 * Turns the command line into Options, or into an exit status once the help or a mistake has been
 * printed. Each entry point binds CLI11 options to the fields of a local Options and hands both to
 * parse, which fills the fields, checks them with complaint and settles the asset folder. The size
 * and server are kept as text and parsed again on use, by the same functions that checked them.
 */
#include "launcher/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <filesystem>

#include "host/Settings.h"

namespace launcher {
namespace {

// Matched exactly, capitals included. The list in the help for --language is written out
// separately and must agree.
constexpr std::string_view kLanguages[] = {"en", "zh", "zh-TW", "de", "ru"};
constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

std::optional<int> parseNumber(std::string_view text, int least, int most) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "640px" stops early, and an empty or overflowing one sets
    // the error.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && number >= least && number <= most ? std::optional(number) : std::nullopt;
}

std::optional<engine::Size> parseSize(std::string_view text) {
    // Splits at the first "x", so "1136x640x2" fails on its height, "640x2".
    const auto cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    const auto width = parseNumber(text.substr(0, cross), kSmallestSide, kLargestSide);
    const auto height = parseNumber(text.substr(cross + 1), kSmallestSide, kLargestSide);
    return width && height ? std::optional(engine::Size(*width, *height)) : std::nullopt;
}

void addSandboxOptions(CLI::App& app, Options& options) {
    app.get_formatter()->column_width(32);
    app.add_option("--player", options.player, "Who the sandbox's new roles are (default: new)")
        ->option_text("new|veteran");
    // CLI11 checks the folder while parsing, which is why complaint says nothing of it.
    app.add_option("--assets", options.assets, "Another asset pack")->option_text("DIR")->check(CLI::ExistingDirectory);
}

std::variant<Options, int> parse(CLI::App& app, Options& options, int argc, const char* const* argv) {
    std::string mistake;
    try {
        // Writes through references into options, so this must be the object that the app's
        // options were bound to.
        app.parse(argc, argv);
        mistake = options.complaint();
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception that is also a ParseError, so it has to be
        // caught before the mistakes. Its status is 0.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        mistake = error.what();
    }
    if (!mistake.empty()) {
        fmt::print(stderr, "{}\n\n{}", mistake, app.help());
        return kUsageStatus;
    }
    // Done after the checks, so a mistake ends the run before the default is worked out.
    if (options.assets.empty()) options.assets = programFolder() + "pack";
    // Made absolute so that a later change of working directory does not move it.
    options.assets = std::filesystem::absolute(options.assets);
    return options;
}

}  // namespace

// Reports the first mistake only. Empty fields pass, which lets the sandbox's program share this
// check though it offers fewer options.
std::string Options::complaint() const {
    if (!player.empty() && player != "new" && player != "veteran") return "The player is new or veteran, not " + player;
    if (!size.empty() && !parseSize(size)) return fmt::format("A size is such as {}, not {}", kDefaultSize, size);
    if (!language.empty() && std::ranges::count(kLanguages, language) == 0) {
        return fmt::format("The language is one of {}, not {}", fmt::join(kLanguages, ", "), language);
    }
    if (!server.empty() && !parseServer(server)) return "A server is HOST or HOST:PORT, not " + server;
    return {};
}

engine::Size Options::frameSize() const {
    // The default is parsed and dereferenced even when a size was given, so kDefaultSize must
    // itself stay within 160 to 8192.
    return parseSize(size).value_or(*parseSize(kDefaultSize));
}

sandbox::Options Options::sandboxOptions() const {
    return {.packFolder = assets,
            .player = player == "veteran" ? sandbox::PlayerKind::Veteran : sandbox::PlayerKind::New};
}

std::optional<ServerAddress> parseServer(std::string_view text) {
    const auto colon = text.find(':');
    const std::string name(text.substr(0, colon));
    // "example" gets port 4471 and "example:80" gets 80. "example:" and "example:0" are refused
    // for their port, ":80" for its missing name.
    const auto port =
        colon == text.npos ? host::Settings::kDefaultWebPort : parseNumber(text.substr(colon + 1), 1, 65535);
    return !name.empty() && port ? std::optional(ServerAddress{name, *port}) : std::nullopt;
}

std::variant<Options, int> parseGameOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Plays Ironbloom, against a local sandbox unless a server is named.", "./run");
    addSandboxOptions(app, options);
    // The defaults named in these help texts are typed by hand; a change to kDefaultSize or
    // kDefaultWebPort must be repeated here.
    app.add_option("--size", options.size, "The window, in pixels (default: 1136x640)")->option_text("WxH");
    app.add_option("--language", options.language, "The system's language, which the first start adopts")
        ->option_text("en|zh|zh-TW|de|ru");
    app.add_option("--server", options.server, "A real web server (default port: 4471)")->option_text("HOST[:PORT]");
    app.add_option("--data-dir", options.dataFolder, "For the player's files (default: ~/.local/share/ironbloom)")
        ->option_text("DIR");
    app.add_option("--script", options.script, "Plays a journey with no display; see docs/journeys.md")
        ->option_text("FILE|-");
    // Kept as text, and not checked by complaint.
    app.add_option("--seed", options.seed, "For the journey's monkey and hostile server (default: 1)")
        ->option_text("N");
    app.add_flag("--verbose", options.verbose, "Prints each step of the journey");
    // An empty group keeps the flag out of the help, though it is still accepted.
    app.add_flag("--resume", options.resumes)->group("");
    return parse(app, options, argc, argv);
}

std::variant<Options, int> parseSandboxOptions(int argc, const char* const* argv) {
    Options options;
    CLI::App app("Runs the sandbox's servers on the loopback interface until interrupted.", "ironbloom-sandbox");
    addSandboxOptions(app, options);
    return parse(app, options, argc, argv);
}

std::string programFolder() {
    std::error_code error;
    // "/opt/game/ironbloom" gives "/opt/game/". When the link cannot be read the result is empty,
    // and the default pack is then sought in the working directory.
    return std::filesystem::read_symlink("/proc/self/exe", error).remove_filename();
}

}  // namespace launcher
