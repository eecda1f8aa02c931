#pragma once

#include "host/DesktopActivity.h"
#include "launcher/Options.h"

/// Makes the desktop look to the library like a device that it was installed on.
namespace launcher {

/// Has the allocator reuse the memory in which pictures were decoded. To be called before there is a second thread.
void tuneAllocator();

/// Sets the data folder, the asset pack, the frame size and the deployment's settings. False, with a log line, when the
/// pack is missing or another process plays on the data folder; this one then keeps the folder until it ends.
bool prepareDevice(const Options& options);
/// Lets another process take the data folder.
void releaseDataFolder();

/// Sends the web requests and the translations to a sandbox.
void useSandbox(int webPort);

/// An activity that speaks the chosen language.
host::DesktopActivity::Options activityOptions(const Options& options);

}  // namespace launcher
