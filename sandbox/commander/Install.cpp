#include "sandbox/Features.h"

namespace sandbox {

void installCommander(Registry&) {}

}  // namespace sandbox
