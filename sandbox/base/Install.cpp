#include "sandbox/Features.h"

namespace sandbox {

void installBase(Registry&) {}

}  // namespace sandbox
