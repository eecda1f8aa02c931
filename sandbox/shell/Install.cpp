#include "sandbox/Features.h"

namespace sandbox {

void installShell(Registry&) {}

}  // namespace sandbox
