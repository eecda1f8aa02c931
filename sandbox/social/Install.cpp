#include "sandbox/Features.h"
#include "sandbox/social/Chat.h"
#include "sandbox/social/Translator.h"

namespace sandbox {
void installSocial(Registry& registry) {
    registry.onPersonalData([](Player&, Json& document) { document.set("emialNum", 0).set("reportNum", 0); });
    installChat(registry);
    installFriends(registry);
    registry.onForm("translate", "translate", [](World&, const Json& query) { return translate(query); });
}

}  // namespace sandbox
