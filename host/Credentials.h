#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The protected store for passwords: the desktop's keyring where one runs, or else an owner-only file in the writable
/// path, encrypted with a key that is made for each installation. What the file held is moved to the keyring once one
/// runs. A damaged or foreign file reads as empty. Main thread only.
namespace host::credentials {

/// Empty when nothing is stored under the name.
std::string get(std::string_view name);
/// False when the store cannot be written.
bool set(std::string_view name, std::string_view secret);
void erase(std::string_view name);

/// A secret as a text that only this installation can open: for secrets inside files of one's own. Empty on failure.
std::string seal(std::string_view secret);
/// Empty when the text was not sealed by this installation, or was changed since.
std::optional<std::string> unseal(std::string_view sealed);

}  // namespace host::credentials
