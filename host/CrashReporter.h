#pragma once

#include <string_view>

/// Leaves a report, "crash.txt" in the writable path, when the program dies of a fatal signal. Nothing is sent
/// anywhere. Main thread only.
namespace host::crashReporter {

/// Signals that already have a handler (a Java machine's, a sanitizer's) are left to it. The report names the channel,
/// and the application by a digest of its key.
void start(std::string_view applicationKey, std::string_view channel);

/// Who is playing, for the report.
void setUserInfo(std::string_view user);

}  // namespace host::crashReporter
