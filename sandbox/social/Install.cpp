/*
 * Installs the mailbox, chat and friends list, and hands the translate form's query to translate,
 * which needs no world.
 */
#include "sandbox/Features.h"
#include "sandbox/social/Chat.h"
#include "sandbox/social/Mailbox.h"
#include "sandbox/social/Translator.h"

namespace sandbox {
void installSocial(Registry& registry) {
    installMailbox(registry);
    installChat(registry);
    installFriends(registry);
    registry.onForm("translate", "translate", [](World&, const Json& query) { return translate(query); });
}

}  // namespace sandbox
