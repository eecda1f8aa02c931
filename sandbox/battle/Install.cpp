#include "sandbox/Features.h"

namespace sandbox {

void installBattle(Registry&) {}

}  // namespace sandbox
