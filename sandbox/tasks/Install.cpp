#include "sandbox/Features.h"

namespace sandbox {

void installTasks(Registry&) {}

}  // namespace sandbox
