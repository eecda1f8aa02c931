#include "sandbox/Features.h"

namespace sandbox {

void installWorld(Registry&) {}

}  // namespace sandbox
