#include "sandbox/Features.h"

namespace sandbox {

void installSocial(Registry&) {}

}  // namespace sandbox
