/*
 * Builds the card of one player and carries out what its buttons offer. Both public constructors
 * delegate to a private one that draws the player and the two upper buttons, then add their own
 * lower buttons and even out the widths. Putting someone on a local list and changing a friendship
 * each ask first; the former is done on the spot, the latter waits for the server's reply. The
 * name is stripped of format characters for display, while target_ keeps it as it came for mail,
 * chat and the lists.
 */
#include "social/chat/ChatObjictInfo.h"

#include <algorithm>

#include "base/Hero.h"
#include "engine/core/Utf8.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/chat/PlayerList.h"
#include "social/chat/PlayerPopup.h"
#include "social/friends/FriendsLayer.h"
#include "social/mail/WriteMessageLayer.h"

namespace game {
namespace {

constexpr int kQuestionZ = 120;
constexpr Color kLevelPink{255, 58, 123};

// Where the buttons go, as shares of the panel.
constexpr float kLeft = 0.3f;
// matchButtons takes the distance from kLeft to this as the room for one column, so moving either
// changes how wide the buttons may grow.
constexpr float kRight = 0.7f;
constexpr float kUpper = 0.31f;
constexpr float kLower = 0.14f;

}  // namespace

/// One of the two local lists, and the keys of what is said about putting someone on it.
struct ChatObjictInfo::Listing {
    // A function rather than a list: the list is fetched at each use, once for the check and again
    // for the adding.
    PlayerList (*list)();
    std::string_view question;
    std::string_view done;
    std::string_view listedAlready;
};

// The title is made from player.name before the move into target_, as the base class is
// initialised before the members.
ChatObjictInfo::ChatObjictInfo(FriendsDataInfo player, std::int64_t battlePower)
    : Popup(playerPopup(utf8::withoutFormatCharacters(player.name))), target_(std::move(player)) {
    initUI(battlePower);
    addButton("secLVHealthBn02.png", "M_yj", {kLeft, kUpper}, [this] { send_email(); });
    addButton("secLVHealthBn02.png", "L_siliao", {kRight, kUpper}, [this] { send_private_chat(); });
}

ChatObjictInfo::ChatObjictInfo(const ChatDataStruct& line)
    : ChatObjictInfo({.name = line.senderName,
                      .id = line.senderId,
                      .honourLevel = line.honourLevel,
                      .level = line.senderLevel,
                      .sex = line.sex},
                     line.battlePower) {
    // Static because the button callbacks keep references to these two after the constructor has
    // returned.
    static constexpr Listing kBlackList{PlayerList::blackList, "L_tjpblb", "L_yjtjpb", "L_yjtjdpblb"};
    static constexpr Listing kContacts{PlayerList::contacts, "L_tjtxllb", "L_yjtjtxl", "L_yjtjdtxl"};
    addButton("secLVHealthBn01.png", "L_pb", {kLeft, kLower}, [this] { askToList(kBlackList); });
    addButton("secLVHealthBn01.png", "L_jrtxl", {kRight, kLower}, [this] { askToList(kContacts); }).setSilent();
    // Must follow the last addButton, since it sizes just the buttons gathered so far.
    matchButtons();
}

ChatObjictInfo::ChatObjictInfo(const FriendsDataInfo& player, bool isFriend)
    : ChatObjictInfo(player, std::int64_t{player.battlePower}) {
    // Set in the body, since a delegating constructor cannot initialise members itself. It decides
    // the caption here, and later the question, the request and the change reported to the friends
    // screen.
    isFriend_ = isFriend;
    addButton("secLVHealthBn01.png", isFriend ? "L_schy" : "L_tjhy", {0.5f, kLower}, [this] { friends_btn(); });
    matchButtons();
}

// Reads target_, so it can run once that member is filled.
void ChatObjictInfo::initUI(std::int64_t battlePower) {
    auto& box = panel().add(ui::frame("KK.png", {0.88_w, 176}), at(0.5f, 0.83f, Anchor::Top));
    auto& head = box.add(ui::icon(GeneralMethod::getHeadPicFileName(target_.sex), "secLVpHeroBg.png"),
                         at(0.07f, 0.5f, Anchor::Left));

    const TextStyle style = font(18).fitted(0.48f * box.width());
    box.add(ui::column(12, 0, ui::label(fmt::format("LV.{}", target_.level), font(24).colored(kLevelPink)),
                       ui::row(8, ui::picture(GeneralMethod::getHonorPic(target_.honourLevel), {44, 44}),
                               ui::label(Hero::getRankName(target_.honourLevel), style)),
                       ui::label(captioned("M_zdl_1", GeneralMethod::changeFloatToString(battlePower)), style)),
            rightOf(head, 32));
}

ui::Button& ChatObjictInfo::addButton(std::string picture, std::string_view key, Vec2 share,
                                      std::function<void()> onClick) {
    auto& button = panel().add(ui::button(std::move(picture), tr(key), std::move(onClick)), at(share.x, share.y));
    // The key is kept as a view, so its text must outlive the card; the callers pass literals.
    // matchButtons uses it to measure the caption again.
    buttons_.emplace_back(&button, key);
    return button;
}

void ChatObjictInfo::matchButtons() {
    // A caption that its picture cannot hold is shrunk, and would read smaller than its neighbours.
    constexpr float kColumnGap = 16;
    // On a panel 600 wide this is 0.4 * 600 - 16 = 224. If the captions need 180 and 210, all
    // buttons become 210 wide; if one needs 250, all stop at 224.
    const float most = (kRight - kLeft) * panel().width() - kColumnGap;
    float width = 0;
    for (const auto& [button, key] : buttons_) {
        width = std::max({width, button->width(),
                          ui::Button::widthToHold(Label::measure(tr(key), ui::Button::kCaptionStyle).width)});
    }
    width = std::min(width, most);
    for (const auto& [button, key] : buttons_) button->setSize({width, button->height()});
}

void ChatObjictInfo::send_email() {
    // The name is handed over before the card closes, and nothing of the card is used afterwards.
    present<WriteMessageLayer>(z::kAlert, target_.name, "");
    close();
}

void ChatObjictInfo::send_private_chat() {
    openPrivateChat(target_.name);
    close();
}

void ChatObjictInfo::askToList(const Listing& listing) {
    // Someone already on the list gets a message instead of a question, and the card stays open.
    if (listing.list().contains(target_.id)) return toast(tr(listing.listedAlready));
    const auto onYes = [this, &listing] { add_info_json_file(listing); };
    confirm(tr(listing.question, {{"name", utf8::withoutFormatCharacters(target_.name)}}), onYes, kQuestionZ);
}

void ChatObjictInfo::add_info_json_file(const Listing& listing) {
    // The name is stored as it came and stripped just for the message. If nothing was added there
    // is no message, but the card closes all the same.
    if (listing.list().add({target_.name, target_.id}))
        toast(tr(listing.done, {{"name", utf8::withoutFormatCharacters(target_.name)}}));
    close();
}

void ChatObjictInfo::friends_btn() {
    confirm(tr(isFriend_ ? "L_sfschy" : "L_sftjhy"), [this] { friendsTips_ok(); });
}

void ChatObjictInfo::friendsTips_ok() {
    // The card stays open while the request is under way; friends_server_back closes it.
    request(isFriend_ ? SocketRequestType::RemoveFriend : SocketRequestType::AddFriend, {{"targetId", target_.id}},
            &ChatObjictInfo::friends_server_back);
}

void ChatObjictInfo::friends_server_back(const Reply& reply) {
    // On a refusal the card stays open and the friends screen is told nothing.
    if (!accepted(reply, Success::NotPositive, kErrorCodeColon)) return;
    // The friends screen may be gone by the time the reply comes, so it is told of the change just
    // when there is one.
    if (FriendsLayer* friends = FriendsLayer::share()) {
        friends->FriendsModifyData(isFriend_ ? FriendsLayer::Change::Deleted : FriendsLayer::Change::Added, target_);
    }
    close();
}

}  // namespace game
