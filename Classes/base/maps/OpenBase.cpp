// What comes up after a login.

#include "base/Hero.h"
#include "base/Screens.h"
#include "base/hud/AlwaysInWorldLayer.h"
#include "base/maps/PlayerMapLayer.h"
#include "battle/Screens.h"
#include "net/SocketChat.h"
#include "shell/MusicManagement.h"
#include "shell/PlatformOperation.h"
#include "shell/kit/Kit.h"
#include "tasks/guide/NewbieGuideManager.h"

namespace game {
namespace {

/// Takes the newbie guide up where the server last saw it.
void resumeGuide(NewbieGuideStage stage) {
    using enum NewbieGuideStage;
    PlatformOperation::setTouchMultipleEnable(false);
    if (stage == Prologue) return openPrologueBattle();
    if (stage == Pve || stage == IronFac) AlwaysInWorldLayer::getInstance()->setBottomMenuScrollable(false);
    if (stage >= OilFac && stage <= Mission) hud::jumpToResourceLayer();
    NewbieGuideManager::resumeNewGuide();
}

}  // namespace

void openBaseMap() {
    MusicManagement::getInstance().playBackgroundMusic();
    present<PlayerMapLayer>(z::kMap);
    hud::open();

    const Hero& hero = Hero::getInstance();
    if (hero.isInGuide()) {
        resumeGuide(hero.getNewBieGuide());
    } else {
        toast(tr("L_hyhl", {{"name", hero.getHeroNickName()}}));
    }
    SocketChat::getInstance().getWorldChatRecord();
    SocketChat::getInstance().getDataAfterLogin();
    // The resource field is one tap away.
    pictures::loadAsync("ziyuanditu.jpg", {});
}

}  // namespace game
