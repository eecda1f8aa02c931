#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The desktop's secret service, where one runs: passwords kept by the user's keyring, locked with the session, rather
/// than in a file of ours. Each item is named by the data folder as well, so that two folders keep two passwords.
/// Main thread only; each call waits for the service.
namespace host::keyring {

/// Whether a secret service answers on the session bus. Asked once; a service that stops answering later makes the
/// calls below fail.
bool isAvailable();

/// Empty when nothing is stored under the name; no value when the service failed.
std::optional<std::string> get(std::string_view name);
bool set(std::string_view name, std::string_view secret);
bool erase(std::string_view name);

}  // namespace host::keyring
