/*
 * Runs the friends screen, where one table shows either the friends or a single player found by
 * name. The friends live in FriendsData, which outlasts the screen; shown_friends_list_ is the
 * copy that the table draws from. Replies, the back button and accepted changes lead to
 * initScrollViewContent, which swaps that copy and updates the header, the hint and the table
 * together. The search box and the back button take turns, depending on which of the two lists is
 * shown.
 */
#include "social/friends/FriendsLayer.h"

#include "engine/core/Utf8.h"
#include "engine/widgets/EditBox.h"
#include "shell/Awards.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/chat/ChatObjictInfo.h"

namespace game {
namespace {

constexpr int kMaxNameLength = 18;
// One above this screen, so that the card lies over it.
constexpr int kCardZ = z::kScreen + 1;
constexpr float kRowGap = 3.5f;

// The middles of the columns, as shares of a row's width.
constexpr float kRankColumn = 0.06f;
constexpr float kNameColumn = 0.35f;
constexpr float kLevelColumn = 0.72f;
constexpr float kPowerColumn = 0.9f;

constexpr Color kHeaderGreen{152, 219, 143};

struct RowLook {
    const char* picture;
    Color text;
};

// Rows alternate between these two looks. The size of the first picture sets the width of the
// table and the height of its rows.
constexpr RowLook kRowLooks[] = {{"TextBg1.png", {238, 215, 171}}, {"TextBg.png", {241, 245, 213}}};

void showFriedsInfo(const FriendsDataInfo& player) {
    // Whether the player is a friend is looked up at the tap, not when the row was drawn, so the
    // answer is current for a found player as well.
    present<ChatObjictInfo>(kCardZ, player, FriendsData::getIntence().fineThereFrineds(player.id));
}

}  // namespace

void openFriends() {
    present<FriendsLayer>(z::kScreen);
}

FriendsLayer::FriendsLayer() : FramedScreen({.picture = "talkBg.png"}) {
    panel().setTitle(tr("M_hy"), titleFont(30));
    addSearchBar();
    addTable();
    hint_ = &panel().add(ui::label({}, font(30).colored(color::kSteel).wrapped(0.8f * panel().width(), Align::Center)),
                         centered());

    // An empty list can mean that nothing was fetched yet or that the player has no friends; the
    // server is asked in both cases. Until it answers, the header is hidden and the hint is blank.
    if (FriendsData::getIntence().getFriendsDataVector().empty()) {
        request(GameOperateType::GetFriends, &FriendsLayer::ReceiveFriendData);
    } else {
        showFriendsList();
    }
}

void FriendsLayer::addSearchBar() {
    const EditBox::Options options{
        .background = "talkSecTextBg2.png", .placeholder = tr("L_czhy"), .maxLength = kMaxNameLength};
    searchBox_ = &panel().add(std::make_unique<EditBox>(GeneralMethod::getSizeFromImage(options.background), options),
                              at(0.4f, 0.085f).named("playerName"));

    const auto addButton = [this](std::string_view key, std::function<void()> onClick) {
        // Both buttons get the same place beside the search box, so only one may be visible at a
        // time; showTextFielName sees to that.
        return &panel().add(ui::button("secLVHealthBn02.png", tr(key), std::move(onClick), font(25).outlined()),
                            rightOf(*searchBox_, 14));
    };
    // FindFriendBnt plays the click sound itself, so the button is silenced. The Return key then
    // sounds the same, and a search without a name does not play it.
    searchButton_ = &addButton("L_ss", [this] { FindFriendBnt(); })->setSilent();
    searchBox_->onReturn = [this] { FindFriendBnt(); };
    backButton_ = addButton("M_fh", [this] { showFriendsList(); });
    showTextFielName(true);
}

void FriendsLayer::addTable() {
    const Size row = GeneralMethod::getSizeFromImage(kRowLooks[0].picture);
    header_ = &panel().add(ui::frame("talkTextBg.png", {row.width, 42}), inside(Anchor::Top, {0, 74}));
    ui::addColumns(*header_,
                   {{tr("L_junxian"), kRankColumn},
                    {tr("M_mc"), kNameColumn},
                    {tr("M_dj"), kLevelColumn, 0.16f},
                    {tr("M_zdl"), kPowerColumn, 0.18f}},
                   font(20).colored(kHeaderGreen));
    // Column titles make sense only over rows, so from here on initScrollViewContent shows them
    // when there are any.
    header_->setVisible(false);

    const auto count = [this] { return static_cast<int>(shown_friends_list_.size()); };
    const auto fill = [this](Node& cell, int index) { getFriendsinfoSpr(cell, index); };
    // A cell is 3.5 taller than its row. The row sits at the top of the cell and the dividing line
    // at the bottom.
    table_ = &panel().add(ui::table({row.width, 0.666f * panel().height()}, row.height + kRowGap, count, fill),
                          below(*header_, 4));
}

void FriendsLayer::getFriendsinfoSpr(Node& cell, int index) {
    const FriendsDataInfo& player = shown_friends_list_[index];
    const RowLook& look = kRowLooks[index % 2];
    // The handler keeps a copy of the player, because the reference points into
    // shown_friends_list_, which is replaced whenever other players are shown.
    auto& row = cell.add(ui::button(look.picture, [player] { showFriedsInfo(player); }), inside(Anchor::Top));
    cell.add(ui::picture("hyfengexian.png"), inside(Anchor::Bottom));

    row.add(ui::picture(GeneralMethod::getHonorPic(player.honourLevel), row.size() * 0.85f), at(kRankColumn, 0.5f));
    const std::string power = GeneralMethod::changeFloatToString(player.battlePower);
    ui::addColumns(row,
                   {{utf8::withoutFormatCharacters(player.name), kNameColumn, 0.45f}, {power, kPowerColumn, 0.18f}},
                   font(18).colored(look.text));
    ui::addColumns(row, {{fmt::format("LV.{}", player.level), kLevelColumn}}, font(16).colored(look.text));
}

void FriendsLayer::ReceiveFriendData(const Reply& reply) {
    // A refused reply leaves FriendsData empty, so the next opening of the screen asks again.
    if (!accepted(reply, Success::Negative)) return;
    for (const Json& row : reply["friends"].items()) {
        // Rows are added to what is there without clearing it. This relies on the request being
        // made only while the list is empty.
        FriendsData::getIntence().addFriendsData(FriendsDataInfo::fromRow(row));
    }
    showFriendsList();
}

void FriendsLayer::FindFriendBnt() {
    if (searchBox_->text().empty()) {
        alert(tr("L_hyts"));
        return;
    }
    MusicManagement::getInstance().playBtnSound();
    request(SocketRequestType::SearchPlayer, {{"targetName", searchBox_->text()}}, &FriendsLayer::FindFriendServerBack);
}

void FriendsLayer::FindFriendServerBack(const Reply& reply) {
    // A reply without a code is passed over, and the screen stays as it is.
    if (!reply.json().has("backCode")) return;
    if (!isSuccess(reply, Success::NotPositive)) {
        alert(tr("L_zwssjg"));
    } else if (reply["targetInfo"].isArray()) {
        // A found player comes in the same row layout as a friend. The player is only shown, not
        // added to FriendsData.
        initFindFriends(FriendsDataInfo::fromRow(reply["targetInfo"]));
    }
}

void FriendsLayer::FriendsModifyData(Change change, const FriendsDataInfo& info) {
    if (change == Change::Added) {
        toast(tr("L_tjhycg"));
        // FriendsData is changed first, because showFriendsList below copies its rows from there.
        // After a search this also leaves the found player and returns to the whole list.
        FriendsData::getIntence().addFriendsData(info);
    } else {
        toast(tr("L_schycg"));
        FriendsData::getIntence().deleteFriendsData(info.id);
    }
    showFriendsList();
}

void FriendsLayer::showFriendsList() {
    showTextFielName(true);
    // The parameter is taken by value, so the table gets its own copy, and later changes to
    // FriendsData show only after another call.
    initScrollViewContent(FriendsData::getIntence().getFriendsDataVector());
}

void FriendsLayer::initFindFriends(FriendsDataInfo info) {
    showTextFielName(false);
    initScrollViewContent({std::move(info)});
}

void FriendsLayer::initScrollViewContent(std::vector<FriendsDataInfo> players) {
    // The new players must be in place before the reload, which counts and fills rows from this
    // list.
    shown_friends_list_ = std::move(players);
    header_->setVisible(!shown_friends_list_.empty());
    hint_->setText(shown_friends_list_.empty() ? tr("L_zwhy") : "");
    table_->reload();
    table_->scrollToTop();
}

void FriendsLayer::showTextFielName(bool shown) {
    // Cleared in both directions, so that the box is empty when it comes back after a search.
    searchBox_->setText("");
    searchBox_->setVisible(shown);
    searchButton_->setVisible(shown);
    backButton_->setVisible(!shown);
}

}  // namespace game
