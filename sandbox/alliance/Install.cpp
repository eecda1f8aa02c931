#include "sandbox/Features.h"

namespace sandbox {

void installAlliance(Registry&) {}

}  // namespace sandbox
