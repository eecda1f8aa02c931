/*
 * Shows two stored lists of players, one tab each, and deletes players from them. A tab puts its
 * list into list_, whose file is then read into entries_, the copy that the table draws from. A
 * confirmed removal changes the file through list_ and reads it again, so the rows follow what is
 * stored.
 */
#include "social/chat/ContactsManage.h"

#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"
#include "shell/kit/Tabs.h"
#include "social/chat/PlayerPopup.h"

namespace game {
namespace {

constexpr int kQuestionZ = 150;
constexpr float kRowHeight = 70;
constexpr Color kNameCyan{102, 254, 255};
constexpr ui::TabStyle kListTabs{.off = "hdbn02.png",
                                 .on = "secLVsBn01.png",
                                 .fontSize = 20,
                                 .width = 190,
                                 .offColor = color::kWhite,
                                 .onColor = color::kWhite};

}  // namespace

ContactsManage::ContactsManage() : Popup(playerPopup()) {
    // The table and the hint come before the tabs, because showing a list uses both pointers and
    // they are null until set here.
    init_table_view();
    hint_ = &panel().add(ui::label({}, font(26).colored(color::kSteel).wrapped(0.8f * panel().width(), Align::Center)),
                         at(0.5f, 0.45f));

    auto& tabs = panel().add(ui::tabs(kListTabs));
    tabs.addTab(tr("L_pblb"), [this] { showList(PlayerList::blackList(), "L_nhmpb"); });
    tabs.addTab(tr("L_txl"), [this] { showList(PlayerList::contacts(), "L_tjtxl"); });
    tabs.place(at(0, 1, Anchor::Left).offset(24, -42));
    tabs.select(0);
}

void ContactsManage::init_table_view() {
    const auto count = [this] { return static_cast<int>(entries_.size()); };
    const auto fill = [this](Node& cell, int index) { fillRow(cell, entries_[index]); };
    const Size view{0.95f * panel().width(), 0.77f * panel().height()};
    table_ = &panel().add(ui::table(view, kRowHeight, count, fill), at(0.5f, 0.05f, Anchor::Bottom));
}

void ContactsManage::fillRow(Node& cell, const PlayerList::Entry& player) {
    cell.add(ui::line("buffBgLine.png", cell.width()), inside(Anchor::Bottom));
    cell.add(ui::label(utf8::withoutFormatCharacters(player.name),
                       font(24).colored(kNameCyan).fitted(0.5f * cell.width(), cell.height())),
             at(0.1f, 0.5f, Anchor::Left));
    // The button keeps the id by value. `player` refers into entries_, which the next refresh
    // replaces.
    cell.add(ui::button("secLVHealthBn02.png", tr("L_yic"), [this, id = player.id] { remove_from_list(id); }),
             at(0.9f, 0.52f, Anchor::Right).scaled(0.88f));
}

void ContactsManage::showList(const PlayerList& list, std::string_view emptyKey) {
    // A PlayerList holds only the path of its file, so this copy reads and changes the same stored
    // list.
    list_ = list;
    hint_->setText(tr(emptyKey));
    refresh_table_data();
}

void ContactsManage::refresh_table_data() {
    // The entries are replaced before the reload, since the table's count and fill read them.
    // Scrolling down then shows the players added last.
    entries_ = list_.entries();
    hint_->setVisible(entries_.empty());
    table_->reload();
    table_->scrollToBottom();
}

void ContactsManage::remove_from_list(int id) {
    // The question carries the player's id and not a row number, so the answer still means the
    // same player if the rows have changed by then.
    const auto onYes = [this, id] { remove_from_list_btn(id); };
    confirm(tr("L_ltTis"), onYes, kQuestionZ);
}

void ContactsManage::remove_from_list_btn(int id) {
    list_.remove(id);
    refresh_table_data();
}

}  // namespace game
