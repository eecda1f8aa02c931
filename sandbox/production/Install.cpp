#include "sandbox/Features.h"

namespace sandbox {

void installProduction(Registry&) {}

}  // namespace sandbox
