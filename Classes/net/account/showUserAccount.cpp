/*
 * Hangs the list at the given point over a touch area that covers the screen and closes it. The
 * rows work through UserAccountData and the login screen, and each way out passes through close,
 * which also tells the login screen to fold the list's panel state.
 */
#include "net/account/showUserAccount.h"

#include "net/account/LoginLayer.h"
#include "net/account/UserAccountData.h"
#include "shell/kit/Kit.h"

namespace game {

showUserAccount::showUserAccount(Vec2 point) {
    add(ui::touchArea(size(), [this] { close(); }), centered()).setSilent();
    auto& background = add(ui::picture("ID-moreBg.png"), atPoint(point - VisibleRect::leftBottom(), Anchor::Top));
    // Swallows taps between the rows, which would otherwise reach the touch area behind and close
    // the list.
    background.onTap([] {}, Claim::Swallow);

    // A copy, because deleting an account rebuilds the vector that the getter refers to while the
    // rows still use theirs.
    const std::vector<std::string> accounts = UserAccountData::getInstance().getUserAllAccount();
    const Size view{0.941f * background.width(), 0.929f * background.height()};
    if (accounts.empty()) {
        background.add(
            ui::label(tr("L_mybczh"), font(18).colored(color::kSteel).wrapped(0.8f * view.width, Align::Center)),
            centered().named("emptyNote"));
        return;
    }
    background.add(ui::table(
                       view, pictures::sizeOf("ID-pick.png").height + 10,
                       [count = static_cast<int>(accounts.size())] { return count; },
                       [this, accounts](Node& cell, int index) { fillRow(cell, accounts[index]); }),
                   inside(Anchor::Bottom, {0, 5}));
}

void showUserAccount::fillRow(Node& cell, const std::string& account) {
    const auto deleteAccount = [this, account] {
        confirm(tr("L_sczh"), [this, account] {
            UserAccountData::getInstance().deleteAccount(account);
            close();
        });
    };
    // The bin is placed first, as the row's width and the visible part of the address are both
    // measured from its left edge.
    auto& bin = cell.add(ui::button("ID-del.png", deleteAccount), at(0.98f, 0.5f, Anchor::Right));

    const auto choose = [this, account] {
        if (auto* login = LoginLayer::getInstance()) login->updataUserName(account);
        close();
    };
    auto& row = cell.add(ui::button(Button::Faces{.pressed = "ID-pick.png"}, {}, choose), inside(Anchor::Left));
    row.setSize({bin.box().left() - 4, cell.height() - 6});
    // A long address keeps its size and is cut well before the bin, so that its start stays readable and its end
    // does not run into the button.
    constexpr float kInset = 15;
    constexpr float kGapBeforeBin = 16;
    // With the bin's left edge at 300, the window is 300 - 16 - 15 = 269 wide and, starting at 15,
    // ends at 284.
    const float shown = bin.box().left() - kGapBeforeBin - kInset;
    auto& window = row.add(ui::group({shown, row.height()}), inside(Anchor::Left, {kInset, 0}));
    window.setClipsChildren(true);
    window.add(ui::label(account, font(18)), inside(Anchor::Left));
}

void showUserAccount::close() {
    // The login screen may be absent, and then there is no panel to tell.
    if (auto* login = LoginLayer::getInstance()) login->removeShowUserAccLayer();
    Screen::close();
}

}  // namespace game
