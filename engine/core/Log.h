#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// Diagnostics, a line each on standard error. Any thread.
namespace engine {

void logLine(std::string_view line);

/// Lets a test hear of every line, on the thread that logs it.
void setLogObserver(std::function<void(std::string_view line)> observer);

template <class... Arguments>
void log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    logLine(fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// Notes that an asset was asked for and is missing or damaged: `kind` is "picture", "sound", "text" and so on. Each
/// is logged once.
void reportMissing(std::string_view kind, std::string_view name);

/// Lets a test hear of every `reportMissing`.
void setMissingObserver(std::function<void(std::string_view kind, std::string_view name)> observer);

}  // namespace engine
