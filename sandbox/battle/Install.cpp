#include "sandbox/Features.h"
#include "sandbox/battle/Story.h"

namespace sandbox {

void installBattle(Registry& registry) {
    installStory(registry);
}

}  // namespace sandbox
