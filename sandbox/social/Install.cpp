#include "net/rules/CBase64.h"
#include "sandbox/Features.h"
#include "sandbox/social/Translator.h"
#include "shell/rules/Text.h"
#include "social/rules/Chat.h"

namespace sandbox {
namespace {

void addChatHistory(Player&, Json& document) {
    const Json welcome{{"chatType", ChatType::Announcement},
                       {"message", "Welcome to Ironbloom, commander."},
                       {"time", GeneralMethod::getCurrentTime(false)}};
    document.set("record", Json::array({CBase64::Encode(welcome.dump())}));
}

}  // namespace

void installSocial(Registry& registry) {
    registry.onPersonalData([](Player&, Json& document) { document.set("emialNum", 0).set("reportNum", 0); });
    registry.onChatRecord(addChatHistory);
    registry.onForm("translate", "translate", [](World&, const Json& query) { return translate(query); });
}

}  // namespace sandbox
