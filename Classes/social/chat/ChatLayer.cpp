/*
 * Shows one chat channel at a time and sends what the player writes to it. Selecting a tab runs
 * showChannel, which rebuilds both the rows and the input boxes for that channel. Between
 * selections refresh_tableView compares line numbers with the store each frame and adds or removes
 * just the rows that differ. Sending goes from send_message through its checks to send, which
 * empties the box. The tabs, input bar and table must all exist before the first tab is selected,
 * because showChannel uses them all.
 */
#include "social/chat/ChatLayer.h"

#include <algorithm>

#include "alliance/UnionData.h"
#include "base/Hero.h"
#include "base/Screens.h"
#include "engine/widgets/EditBox.h"
#include "net/rules/CBase64.h"
#include "shell/GameConfigData.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/chat/ChatObjictInfo.h"
#include "social/chat/ChatRow.h"
#include "social/chat/ContactsManage.h"
#include "social/mail/EMailData.h"

namespace game {
namespace {

// Also the limit of the private message box, not just of the world and alliance one.
constexpr int kMaxPublicLength = 80;
constexpr int kMaxNameLength = 20;
constexpr int kContactsZ = 121;
constexpr float kTouchPauseSeconds = 0.5f;
// Lets a pending pause be cancelled by stopTimer, when typing starts again or the channel changes.
constexpr int kTouchPauseTag = 1;

constexpr float kMargin = 24;
constexpr float kHeaderMiddle = -42;
constexpr float kInputMiddle = 50;

constexpr ui::TabStyle kChannelTabs{
    .off = "secLVHealthBn03.png", .on = "secLVHealthBn02.png", .gap = 8, .onColor = color::kWhite};

/// The player's own private line, as their lists show it.
ChatDataStruct ownWhisper(const std::string& receiver, const std::string& text) {
    // localId stays 0 here, since each list numbers its own copy as it is added. The sender's name
    // is a caption built around the receiver's name, while senderId is the player's own, so a tap
    // on the line is treated as one on their own message.
    const Hero& hero = Hero::getInstance();
    return {.text = text,
            .senderName = tr("L_wds", {{"name", receiver}}),
            .countryCode = hero.getLocale(),
            .senderLevel = hero.getHeroLevel(),
            .vipLevel = hero.getVipLevel(),
            .chatType = ChatType::Private,
            .senderId = hero.getHeroNumber(),
            .time = GeneralMethod::getCurrentTime(false)};
}

}  // namespace

void openChat() {
    present<ChatLayer>(z::kHud);
}

// Reuses the open chat screen if there is one. The channel must change before the name is set: a
// new screen starts on the world channel, where set_private_chat_name finds no receiver box and
// returns.
void openPrivateChat(const std::string& receiver) {
    ChatLayer& chat = ChatLayer::getIntence() ? *ChatLayer::getIntence() : present<ChatLayer>(z::kPopup);
    chat.go_private_chat_page();
    chat.set_private_chat_name(receiver);
}

ChatLayer::ChatLayer() : FramedScreen({.picture = "talkBg.png", .transition = Transition::None}) {
    addButtons();
    init_tableView();
    everyFrame([this](float) { refresh_tableView(); });
    // Comes last, as it leads to showChannel, which needs the table, the hint and the input bar.
    tabs_->select(static_cast<int>(Channel::World));
}

void ChatLayer::addButtons() {
    tabs_ = &panel().add(ui::tabs(kChannelTabs));
    // The keys must keep the order of the Channel enum, because channel() casts the selected index
    // to it. One callback serves all three tabs, as showChannel asks which is selected.
    for (const char* key : {"M_sj", "L_jt", "L_siliao"}) tabs_->addTab(tr(key), [this] { showChannel(); });
    tabs_->place(at(0, 1, Anchor::Left).offset(kMargin, kHeaderMiddle));

    const auto show_contacts_manage = [] { present<ContactsManage>(kContactsZ); };
    panel().add(ui::button("tongxunlu.png", show_contacts_manage),
                at(1, 1).offset(-116, kHeaderMiddle + 3).named("manageContacts"));

    auto& toggle = panel().add(ui::button("talkIconWorld.png", [this] { send_to_channle(); }),
                               atPoint(kMargin, kInputMiddle, Anchor::Left).scaled(1.5f).named("nextChannel"));
    inputBar_ = &panel().add(ui::group(GeneralMethod::getSizeFromImage("talkPubTextBg1.png")), rightOf(toggle, 8));
    panel().add(ui::button("secLVbotBn1.png", tr("L_fasong"), [this] { send_message(); }),
                at(1, 0, Anchor::Right).offset(-kMargin, kInputMiddle).scaled(0.82f).named("send"));
}

void ChatLayer::init_tableView() {
    constexpr float kBottom = 88;
    constexpr float kTop = 78;
    // The list fills what is left between the input bar and the header: a panel 700 high gives 700
    // - 88 - 78 = 534.
    table_ = &panel().add(ui::list({get_table_cell_width(), panel().height() - kBottom - kTop}, 3),
                          inside(Anchor::Bottom, {0, kBottom}).named("lines"));
    table_->onRowTapped = [this](int index) { lineTapped(index); };
    hint_ = &panel().add(ui::label({}, font(26).colored(color::kSteel).wrapped(0.8f * table_->width(), Align::Center)),
                         atPoint(table_->box().at({0.5f, 0.7f})).named("emptyChat"));
}

void ChatLayer::close() {
    hud::updateChatData(false);
    FramedScreen::close();
}

// Channels

const std::vector<ChatDataStruct>& ChatLayer::storedLines() const {
    const ChatData& store = ChatData::getInstance();
    switch (channel()) {
        case Channel::Alliance: return store.team_chat_list();
        case Channel::Private: return store.private_chat_list();
        case Channel::World: break;
    }
    return store.world_chat_list();
}

// Rows are rebuilt first, then the boxes. The draft is copied before removeChildren takes the old
// box away, and messageBox_ is set again by either branch below. A typed receiver is not carried
// over.
void ChatLayer::showChannel() {
    refresh_table_data();
    // The boxes are made anew for each channel; what was typed and not sent goes along to the next one.
    std::string draft = messageBox_ ? messageBox_->text() : std::string();
    inputBar_->removeChildren();
    // A null receiver box is how set_private_chat_name knows that the channel has no receiver.
    receiverBox_ = nullptr;
    // The tap on a tab is none on a line, so the lines need not wait for it to pass.
    stopTimer(kTouchPauseTag);
    // Needed because the timer just stopped may have been the one that would have turned touch on
    // again.
    table_->setTouchEnabled(true);
    channel() == Channel::Private ? add_private_chat_name() : add_edit_box();
    if (!draft.empty()) {
        messageBox_->setText(std::move(draft));
        messageBox_->moveCaret(EditBox::Move::TextStart);
    }
}

void ChatLayer::send_to_channle() {
    // Wraps round after the last tab: from Private, (2 + 1) % 3 = 0 gives World.
    tabs_->select((tabs_->selected() + 1) % tabs_->count());
}

void ChatLayer::go_private_chat_page() {
    // If the private channel is already shown, its boxes and the message typed there are left
    // alone.
    if (channel() != Channel::Private) tabs_->select(static_cast<int>(Channel::Private));
}

void ChatLayer::set_private_chat_name(const std::string& name) {
    // When the receiver box exists, so does messageBox_, as add_private_chat_name makes both.
    if (!receiverBox_) return;
    receiverBox_->setText(name);
    receiverBox_->moveCaret(EditBox::Move::TextStart);
    // The receiver is chosen, so what comes next is the message.
    messageBox_->focus();
}

// The boxes

void ChatLayer::add_edit_box() {
    messageBox_ = &addBox("talkPubTextBg1.png", "L_srltnr", kMaxPublicLength, centered().named("message"));
    messageBox_->onReturn = [this] { send_message(); };
}

void ChatLayer::add_private_chat_name() {
    receiverBox_ = &addBox("talkSecTextBg1.png", "L_nc", kMaxNameLength, inside(Anchor::Left).named("receiver"));
    // The chosen name comes back through openPrivateChat, which finds this screen open and writes
    // the name into its receiver box.
    const auto show_contacts = [] { pickContact(ContactPick::PrivateLine, openPrivateChat, kContactsZ); };
    inputBar_->add(ui::button("talkSecBn.png", show_contacts), rightOf(*receiverBox_, 4).named("contacts"));
    messageBox_ = &addBox("talkSecTextBg2.png", "L_srltnr", kMaxPublicLength, inside(Anchor::Right).named("message"));
    messageBox_->onReturn = [this] { send_message(); };
}

EditBox& ChatLayer::addBox(std::string picture, std::string_view hintKey, int maxLength, const Placement& placement) {
    // Measured before the picture's name is moved into the options.
    const Size size = GeneralMethod::getSizeFromImage(picture);
    auto& box = inputBar_->add(std::make_unique<EditBox>(size, EditBox::Options{.background = std::move(picture),
                                                                                .placeholder = tr(hintKey),
                                                                                .maxLength = maxLength,
                                                                                .showsCount = true}),
                               placement);
    // The tap that ends the typing must not also open a line.
    box.onBegin = [this] {
        // Typing again within the pause would otherwise let the old timer make the lines tappable
        // in the middle of it.
        stopTimer(kTouchPauseTag);
        table_->setTouchEnabled(false);
    };
    // A text longer than its box reads from its start once the typing ends, not from wherever the caret was.
    box.onEnd = [this, &box] {
        box.moveCaret(EditBox::Move::TextStart);
        openTouchEnable();
    };
    return box;
}

// Leaves the lines deaf for a moment after typing: if it ends at 10.0 s, they react again from
// 10.5 s.
void ChatLayer::openTouchEnable() {
    const auto enable = [this] { table_->setTouchEnabled(true); };
    after(kTouchPauseSeconds, enable, kTouchPauseTag);
}

// The lines

void ChatLayer::refresh_tableView() {
    const std::vector<ChatDataStruct>& stored = storedLines();
    // With one side empty there are no numbers to compare. If just one is, a full rebuild also
    // shows or hides the hint; if both are, there is nothing to do.
    if (stored.empty() || shown_chat_list_.empty()) {
        if (stored.size() != shown_chat_list_.size()) refresh_table_data();
        return;
    }
    const int newestShown = shown_chat_list_.back().localId;
    if (stored.back().localId == newestShown) return;
    // Numbers only grow within a list; smaller ones mean that it was emptied and filled anew.
    if (stored.back().localId < newestShown) return refresh_table_data();

    const auto isNew = [newestShown](const ChatDataStruct& line) { return line.localId > newestShown; };
    for (auto line = std::ranges::find_if(stored, isNew); line != stored.end(); ++line) appendLine(*line);
    const int oldestKept = stored.front().localId;
    // Runs after the appending, so the deque ends with the store's newest line and the loop stops
    // before emptying it, even if all the earlier rows have left the store.
    while (shown_chat_list_.front().localId < oldestKept) {
        if (Node* oldest = table_->row(0)) oldest->remove();
        shown_chat_list_.pop_front();
    }
    table_->layOut();
    table_->scrollToBottom();
}

// The copies and the rows are cleared together, since a row's index is used to find its line. The
// hint is updated just here, because the step-by-step path in refresh_tableView neither starts nor
// ends with an empty list.
void ChatLayer::refresh_table_data() {
    shown_chat_list_.clear();
    table_->clear();
    for (const ChatDataStruct& line : storedLines()) appendLine(line);
    showEmptyHint();
    table_->layOut();
    table_->scrollToBottom();
}

void ChatLayer::appendLine(const ChatDataStruct& line) {
    shown_chat_list_.push_back(line);
    // The callback holds its own copy of the line, so it does not depend on the deque, from which
    // old lines are popped.
    const auto openReport = [this, line] { openReportBtn(line); };
    table_->append(get_chat_cell(line, openReport));
}

void ChatLayer::showEmptyHint() {
    // A player without an alliance is told so, rather than that the channel has no lines.
    const bool outsider = channel() == Channel::Alliance && !UnionData::getInstance().hasUnion();
    hint_->setText(outsider ? tr("L_wjrlm") : tr("L_zwlt"));
    hint_->setVisible(shown_chat_list_.empty());
}

void ChatLayer::lineTapped(int index) {
    // The index fits because appendLine and refresh_tableView add and drop a row and its copy
    // together.
    const ChatDataStruct& line = shown_chat_list_[index];
    if (line.isFromSystem()) return;
    if (line.senderId == Hero::getInstance().getHeroNumber()) return toast(tr("L_wfxzjfs"));
    present<ChatObjictInfo>(z::kAlert, line);
}

void ChatLayer::openReportBtn(const ChatDataStruct& line) const {
    // The report button obeys the same pause as the rows, so the tap that ends typing does not
    // open a report either.
    if (!table_->isTouchEnabled()) return;
    const std::string content = CBase64::Decode(line.rawMessage);
    // Text that does not parse becomes a null document, which the next check turns away along with
    // anything else that is not an object.
    const Json report = Json::parse(content).value_or(Json());
    if (!report.isObject()) return;
    // Shared player battles are replayed from the parsed document; other reports go to the report
    // view with the decoded text itself.
    if (isSharedPvpReport(line.chatType)) return replayReport(report);
    openReport({.type = line.reportType, .sender = line.senderName, .title = line.text, .content = content},
               ReportViewKind::SharedBattle);
}

// Sending

void ChatLayer::send_message() {
    const std::string text = messageBox_->text();
    // Catches an empty text as well as one of spaces alone. Refusals here and below leave the text
    // in its box, since send is what clears it.
    if (text.find_first_not_of(' ') == std::string::npos) return toast(tr("L_ltTis_1"));
    if (GameConfigData::getInstance().checkStringHaveBlackWord(text, true)) {
        alert(tr("L_cdtips_4"));
    } else if (channel() == Channel::Alliance && !UnionData::getInstance().hasUnion()) {
        // What was typed stays, for the world or for after joining, and the tap says why it went nowhere.
        toast(tr("L_wjrlm"));
    } else if (channel() == Channel::Private) {
        sendPrivately(text);
    } else {
        // Private has been handled above, so what is not World here is Alliance.
        send(channel() == Channel::World ? ChatType::World : ChatType::Alliance,
             {{"heroId", Hero::getInstance().getHeroNumber()}, {"message", text}});
    }
}

void ChatLayer::sendPrivately(const std::string& text) {
    const std::string& receiver = receiverBox_->text();
    // Checked before anything is listed, so a message without a receiver leaves no line behind.
    if (receiver.empty()) return toast(tr("L_srltdx"));
    const ChatDataStruct line = ownWhisper(receiver, text);
    // Goes into both lists, as the world list also shows private lines. Each list gives its copy a
    // number of its own, and the row appears when refresh_tableView next polls.
    ChatData::getInstance().add_world_chat_data(line);
    ChatData::getInstance().add_private_chat_data(line);
    send(ChatType::Private, {{"senderId", line.senderId}, {"receiverName", receiver}, {"message", text}});
    hud::updateChatData(true);
}

// The reply callback is empty and the box is cleared at once, without waiting for the server. The
// receiver box keeps its name for the next message.
void ChatLayer::send(ChatType type, const Json& chatData) {
    request(SocketRequestType::Chat, {{"chatType", type}, {"chatData", chatData}}, ReplyCallback());
    messageBox_->setText("");
}

}  // namespace game
