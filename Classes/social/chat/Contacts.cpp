/*
 * Shows the saved contacts in a popup and passes the name of the picked one to the caller's
 * callback. The contacts are read from their file once, as the popup is constructed, and the table
 * draws from that copy. The purpose changes nothing but the prompt.
 */
#include "social/chat/Contacts.h"

#include "engine/core/Utf8.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/chat/PlayerPopup.h"

namespace game {
namespace {

constexpr Color kNameBlue{110, 180, 255};
constexpr float kRowHeight = 68;

}  // namespace

void pickContact(ContactPick purpose, std::function<void(const std::string&)> onPick, int zOrder) {
    present<Contacts>(zOrder, purpose, std::move(onPick));
}

Contacts::Contacts(ContactPick purpose, OnPick onPick) : Popup(playerPopup(tr("L_txl"))), onPick_(std::move(onPick)) {
    const float width = panel().width();
    const char* promptKey = purpose == ContactPick::Mail ? "L_xzsjr" : "L_xzltdx";
    panel().add(ui::label(tr(promptKey), font(20).colored(color::kSteel).fitted(0.9f * width)),
                at(0.5f, 0.81f).named("prompt"));
    // The table is still built for an empty list; it just has no rows behind this hint.
    if (entries_.empty()) {
        panel().add(ui::label(tr("L_tjtxl"), font(26).colored(color::kSteel).wrapped(0.8f * width, Align::Center)),
                    at(0.5f, 0.45f));
    }
    init_table_view();
}

void Contacts::init_table_view() {
    const auto count = [this] { return static_cast<int>(entries_.size()); };
    const auto fill = [this](Node& cell, int index) { fillRow(cell, entries_[index].name); };
    const Size view{0.93f * panel().width(), 0.72f * panel().height()};
    // Entries are stored oldest first, so the bottom shows the latest contacts.
    panel().add(ui::table(view, kRowHeight, count, fill), at(0.5f, 0.045f, Anchor::Bottom)).scrollToBottom();
}

void Contacts::fillRow(Node& cell, const std::string& name) {
    // The name is copied, as the button is pressed long after this call. The callback gets it as
    // stored, while the label shows it without format characters. It also runs before close(),
    // while the popup that owns onPick_ is still open.
    const auto pick = [this, name] {
        onPick_(name);
        close();
    };
    auto& row = cell.add(ui::frame("talkAddListBg.png", {1.0_w, kRowHeight - 4}), centered());
    row.add(ui::label(utf8::withoutFormatCharacters(name),
                      font(24).colored(kNameBlue).fitted(0.56f * row.width(), row.height())),
            at(0.1f, 0.5f, Anchor::Left));
    row.add(ui::button("secLVHealthBn02.png", tr("L_tj"), pick), at(0.98f, 0.5f, Anchor::Right).scaled(0.88f));
}

}  // namespace game
