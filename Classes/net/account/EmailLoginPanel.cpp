/*
 * Builds the login panel and passes a checked address and password to the logIn action; the
 * visitor login and closing are handed to the caller's actions in the same way. The address box
 * starts with the last login name if that looks like an address, and a toggle beside it opens the
 * list of saved accounts. The button and Return in the password box both end in login_with_email.
 * In development builds the boxes also log their events, so the Return handlers set here are
 * chained onto the logging ones.
 */
#include "net/account/EmailLoginPanel.h"

#include "engine/core/Log.h"
#include "net/ServerInfo.h"
#include "net/account/AccountForms.h"
#include "net/account/FindPasswordLayer.h"
#include "net/account/UserAccountData.h"
#include "net/account/showUserAccount.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

/// Traces a box's events, for developers. What is typed into a masked box stays out of the log.
void logEditing(EditBox& box) {
    const void* id = &box;
    box.onBegin = [id] { log("editBox {} DidBegin !", id); };
    box.onEnd = [id] { log("editBox {} DidEnd !", id); };
    box.onReturn = [id] { log("editBox {} was returned !", id); };
    // The masked flag is read once, when the handler is made. A masked box logs an empty text, so
    // the log shows that it changed but not to what.
    box.onChange = [id, masked = box.options().masked](const std::string& text) {
        log("editBox {} TextChanged, text: {} ", id, masked ? std::string() : text);
    };
}

}  // namespace

EmailLoginPanel::EmailLoginPanel(Actions actions) : actions_(std::move(actions)) {
    auto& panel = ui::addPanel(*this, "secLVpupBg.png", {620, 340});
    panel.setTitle(tr("L_zhdl"), titleFont(26));
    panel.addCloseButton(actions_.close);

    account_ = &addField(panel, tr("L_zhanghao"), 0.66f,
                         {.style = font(24).colored(color::kYellow),
                          .placeholder = tr("B_tips_3"),
                          .maxLength = kLongestAddress,
                          .showsCount = true});
    account_->setName("account");
    // The search starts at index 1, so at least one character must stand before the @: "a@b" is
    // filled in, while "@b" or a name without @ leaves the box empty.
    if (const std::string name = lastLogin::name(); name.find('@', 1) != name.npos) account_->setText(name);
    // Added to the row that holds the address box, in the space addField leaves free at its right
    // end.
    savedAccounts_ = &account_->parent()->add(std::make_unique<ui::Toggle>(
                                                  false, [this](bool on) { plusMinusButtonCallback(on); },
                                                  ui::Toggle::Pictures{"ID-more_1.png", "ID-more.png"}),
                                              rightOf(*account_, 6).named("savedAccounts"));
    password_ = &addField(panel, tr("B_mm"), 0.44f,
                          {.style = font(24), .maxLength = kLongestPassword, .showsCount = true, .masked = true});
    password_->setName("password");
    // Return goes on from the address to the password, and from there logs in, as the button does.
    account_->onReturn = [this, traced = std::move(account_->onReturn)] {
        if (traced) traced();
        password_->focus();
    };
    password_->onReturn = [this, traced = std::move(password_->onReturn)] {
        if (traced) traced();
        login_with_email();
    };

    const TextStyle caption = font(20).outlined();
    const auto findBackPassword = [] { present<FindPasswordLayer>(z::kScreen); };
    panel.add(ui::row(8, ui::button("secLVbotBn2.png", tr("L_zhmm"), findBackPassword, caption),
                      ui::button(
                          "secLVbotBn1.png", tr("L_denglu"), [this] { login_with_email(); }, caption),
                      ui::button("secLVbotBn2.png", tr("L_ykdl"), actions_.visit, caption)),
              at(0.5f, 0.18f).scaled(0.96f));
}

// The height is a fraction of the panel's. The box is 196 narrower than its row and starts at 136,
// which leaves 60 free on the right. The caption, from 16 and at most 112 wide, ends by 128. Any
// background set by the caller is overwritten.
EditBox& EmailLoginPanel::addField(Node& panel, std::string caption, float height, EditBox::Options options) {
    auto& row = panel.add(ui::frame("loginTextBg2.png", {0.91_w, 62}), at(0.5f, height));
    row.add(ui::label(std::move(caption), font(20).fitted(112)), inside(Anchor::Left, {16, 0}));
    options.background = "editBoxBg.png";
    auto box = std::make_unique<EditBox>(Size{row.width() - 196, 46}, std::move(options));
    if (ServerInfo::isDev_Version()) logEditing(*box);
    return row.add(std::move(box), inside(Anchor::Left, {136, 0}));
}

void EmailLoginPanel::plusMinusButtonCallback(bool unfold) {
    // Turning the toggle off needs no work here: foldSavedAccounts does so once the list has
    // closed.
    if (!unfold) return;
    // The account data is prepared with the typed name before the list that shows it is created.
    UserAccountData::getInstance().initAccountData(account_->text());
    present<showUserAccount>(z::kAlert, account_->worldBox().at(Anchor::Bottom) + Vec2{12, 0});
}

void EmailLoginPanel::login_with_email() {
    const std::string& account = account_->text();
    const std::string& password = password_->text();
    // The password is tested for being empty, not against kShortestPassword, so a short one still
    // goes to logIn.
    if (passes({{account.empty(), "L_zhbnwk"},
                {password.empty(), "L_mmbnwk"},
                {!holdsEmailAddress(account), "L_qsrzqyx"}})) {
        actions_.logIn(account, password);
    }
}

}  // namespace game
