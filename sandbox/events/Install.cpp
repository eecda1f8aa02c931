#include "sandbox/Features.h"

namespace sandbox {

void installEvents(Registry&) {}

}  // namespace sandbox
