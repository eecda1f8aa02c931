/*
 * Gives the account screens their shared tools: input checks that complain in an alert, the stored
 * details of the last login, a way to post a form, and a base screen that stacks fields above a
 * button. A screen builds its form with addNote and addField and finishes with addSubmitButton,
 * which links the fields added so far. On submit it runs its checks through passes and hands the
 * form to postAccountForm, whose reply comes back through a callback bound to the screen.
 */
#include "net/account/AccountForms.h"

#include <regex>

#include "engine/storage/UserDefaults.h"
#include "host/Credentials.h"
#include "net/ServerInfo.h"
#include "net/rules/Nicknames.h"
#include "shell/GameConfigData.h"
#include "shell/PlatformOperation.h"
#include "shell/kit/CutomWaitingView.h"
#include "shell/kit/Kit.h"

namespace game {

bool holdsEmailAddress(const std::string& text) {
    // The matcher recurses once a character, so a pasted novel must not reach it. No address is that long.
    constexpr std::size_t kLongestText = 512;
    static const std::regex kAddress(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})");
    return text.size() <= kLongestText && std::regex_search(text, kAddress);
}

std::string lastLogin::name() {
    return userDefaults::get("name").asString();
}
std::string lastLogin::password() {
    return host::credentials::get("pass");
}
std::string lastLogin::serverId() {
    return userDefaults::get("serverID").asString();
}
void lastLogin::setName(const std::string& name) {
    userDefaults::set("name", name);
}
void lastLogin::setPassword(const std::string& password) {
    host::credentials::set("pass", password);
}
void lastLogin::setServerId(const std::string& id) {
    userDefaults::set("serverID", id);
}

// The order of the checks decides which complaint is shown when several fail. All conditions are
// worked out before the call, so a later one cannot rely on an earlier one having passed.
bool passes(std::initializer_list<InputCheck> checks, std::string_view titleKey) {
    for (const InputCheck& check : checks) {
        if (!check.failed) continue;
        present(AlertBox::create(tr(titleKey), tr(check.complaint)), z::kAlert);
        return false;
    }
    return true;
}

bool isAcceptableName(const std::string& name) {
    const std::string_view fault =
        nicknameFault({.length = PlatformOperation::getStringLength(name),
                       .hasEmoji = PlatformOperation::isemoji(name),
                       .hasForbiddenWord = GameConfigData::getInstance().checkStringHaveBlackWord(name, false)});
    // The fault serves twice: being non-empty makes the check fail, and its text is the key of the
    // complaint.
    return passes({{!fault.empty(), fault}}, "L_cw");
}

void postAccountForm(const Owner& owner, const AccountForm& form, std::function<void(const Json&)> onReply) {
    // The guard wraps onReply alone and not this whole handler, so the waiting view comes down
    // even if the owner has gone by the time the reply arrives.
    const auto received = [onReply = owner.guard(std::move(onReply))](const Json& reply) {
        CutomWaitingView::DeleteWaitingAction();
        if (passes({{reply.isNull(), "L_txcs"}})) onReply(reply);
    };
    GeneralUpdate::getInstance().sendRequest(GeneralUpdate::request_getAccount_OperateData(form),
                                             ServerInfo::get_account_operate_url(), received,
                                             GeneralUpdate::Waiting::Shown);
}

AccountFormScreen::AccountFormScreen(std::string title)
    : FramedScreen({.title = std::move(title), .picture = "secLv2UiBg.png"}) {
    clearForm();
}

void AccountFormScreen::clearForm() {
    if (form_) form_->remove();
    form_ = &panel().add(ui::column(14, 0.5f), at(0.5f, 0.46f));
    // These pointers lead to boxes in the column just removed. If they stayed, addSubmitButton
    // would link Return to fields of the earlier step.
    fields_.clear();
}

void AccountFormScreen::addNote(std::string text) {
    const TextStyle style = font(20).colored(color::kSteel).wrapped(0.76f * panel().width(), Align::Center);
    form_->push(ui::label(std::move(text), style));
    form_->space(8);
}

// The caption may take 0.36 of the row and the box takes 0.6 from the right edge. In a row 500
// wide the caption runs from 8 to 188 at most and the box from 200 to 500. The order of the calls
// becomes the order in which Return visits the fields.
EditBox& AccountFormScreen::addField(std::string caption, std::string name, Field kind) {
    const Size rowSize{0.76f * panel().width(), 52};
    Node& row = form_->push(ui::group(rowSize));
    row.add(ui::label(std::move(caption), font(20).fitted(0.36f * rowSize.width)), inside(Anchor::Left, {8, 0}));
    const EditBox::Options options{.background = "loginTextBg.png",
                                   .maxLength = kind == Field::Password ? kLongestPassword
                                                : kind == Field::Number ? kLongestCode
                                                                        : kLongestAddress,
                                   .showsCount = true,
                                   .masked = kind == Field::Password,
                                   .numeric = kind == Field::Number};
    auto& box = row.add(std::make_unique<EditBox>(Size{0.6f * rowSize.width, rowSize.height}, options),
                        inside(Anchor::Right).named(std::move(name)));
    form_->push(ui::line("operLine.png", rowSize.width));
    fields_.push_back(&box);
    return box;
}

// Call this after the last addField, because a field added later gets no Return handler. With
// three fields, Return goes from the first to the second, then to the third, and there clicks the
// button. Any onReturn already set on the fields is replaced.
ui::Button& AccountFormScreen::addSubmitButton(std::string caption, std::function<void()> onSubmit) {
    form_->space(10);
    auto& button = form_->push(ui::button("secLVHealthBn01.png", std::move(caption), std::move(onSubmit)));
    button.setName("submit");
    // Return in a field goes on to the next, and in the last one clicks the button, unless it is disabled.
    for (std::size_t field = 0; field < fields_.size(); ++field) {
        EditBox* next = field + 1 < fields_.size() ? fields_[field + 1] : nullptr;
        fields_[field]->onReturn = [next, &button] { next ? next->focus() : button.click(); };
    }
    return button;
}

}  // namespace game
