/*
 * Takes a receiver, a subject and a letter from the player and sends them as a mail, to one player
 * or to the whole alliance. The constructor builds the three fields, and the contact picker can
 * later refill the first. `sendBtn` checks them and sends the request, and `receiveMessages`
 * closes the composer only when the server reports success. The body field lives in a scroll view
 * and is resized as its text changes.
 */
#include "social/mail/WriteMessageLayer.h"

#include "engine/widgets/EditBox.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Kit.h"
#include "social/Screens.h"
#include "social/mail/EMailLayer.h"
#include "social/mail/MailData.h"

namespace game {
namespace {

constexpr int kLineLength = 20;
/// A letter of this many characters, even of those that take the most bytes, keeps the request well within what the
/// server takes.
constexpr int kBodyLength = 2000;
// `fitBodyToText` measures with the same style that the field draws with; if they differed, the
// computed height would no longer match the text.
constexpr TextStyle kBodyStyle = font(20).colored(color::kBlack);
/// Room for the field's own padding around its text.
constexpr float kBodyPadding = 28;

std::unique_ptr<EditBox> lineBox(std::string picture, Size size, std::string_view placeholderKey, int maxLength) {
    // A `maxLength` of 0, as used for the alliance's name, also hides the character count.
    return std::make_unique<EditBox>(size, EditBox::Options{.background = std::move(picture),
                                                            .placeholder = tr(placeholderKey),
                                                            .maxLength = maxLength,
                                                            .showsCount = maxLength > 0});
}

}  // namespace

void openMailComposer(std::string receiver) {
    present<WriteMessageLayer>(z::kAlert, std::move(receiver), "").slideUp();
}

void openAllianceMailComposer() {
    present<WriteMessageLayer>(z::kAlert, tr("L-qtlmcy"), "", true).slideUp();
}

WriteMessageLayer::WriteMessageLayer(std::string receiver, std::string title, bool toAllMembers)
    : toAllMembers_(toAllMembers) {
    setName("mailComposer");
    addReceiverLine();
    // `addReceiverLine` must have run, since `setCloseName` writes through `receiver_`, which is
    // null until then.
    setCloseName(std::move(receiver));
    const Size titleSize{kBodyWidth * panel().width(), GeneralMethod::getSizeFromImage("MailTitleTextBg.png").height};
    title_ = &panel().add(lineBox("MailTitleTextBg.png", titleSize, "L_zhuti", kLineLength),
                          at(0.5f, 0.775f).named("subject"));
    title_->setText(std::move(title));
    addBody();
    const auto send = [this] { sendBtn(); };
    // Return sends from a line; in the letter it starts a line, and Ctrl+Return sends.
    title_->onReturn = send;
    body_->onReturn = send;
    panel().add(ui::button("secLVHealthBn01.png", tr("L_fs"), send, font(25).outlined(2)),
                at(0.5f, 0.085f).named("send"));
}

void WriteMessageLayer::setCloseName(std::string name) {
    receiver_->setText(std::move(name));
}

void WriteMessageLayer::addReceiverLine() {
    const auto pick = [this] { addCotactsLayer(); };
    auto& contacts = panel().add(ui::button("secLVsBn01.png", tr("L_sjr"), pick, font(18).outlined(2)),
                                 at(0.03f, 0.905f, Anchor::Left).scaled(0.9f).named("contacts"));
    contacts.setEnabled(!toAllMembers_);

    const Size picture = GeneralMethod::getSizeFromImage("MailNameTextBg.png");
    const Size size{(toAllMembers_ ? 1 : 0.84f) * picture.width, 0.95f * picture.height};
    // The alliance's name for its members is no input, and is longer than a player's in some languages.
    receiver_ = &panel().add(lineBox("MailNameTextBg.png", size, "L_nc", toAllMembers_ ? 0 : kLineLength),
                             rightOf(contacts, 8).named("receiver"));
    receiver_->setEnabled(!toAllMembers_);
}

void WriteMessageLayer::addBody() {
    auto& paper = panel().add(ui::frame("mailPaper.png", {kBodyWidth * panel().width(), 0.55_h}),
                              at(0.5f, 0.155f, Anchor::Bottom));
    bodyView_ = &paper.add(std::make_unique<ScrollView>(Size{paper.width() - 12, paper.height() - 12}), centered());
    const EditBox::Options options{.style = kBodyStyle,
                                   .placeholder = tr("L_sryjnr"),
                                   .placeholderColor = {104, 98, 84},
                                   .maxLength = kBodyLength,
                                   .showsCount = true,
                                   .multiLine = true};
    body_ = &bodyView_->content().add(std::make_unique<EditBox>(bodyView_->size(), options),
                                      inside(Anchor::BottomLeft).named("body"));
    body_->onChange = [this](const std::string&) { fitBodyToText(); };
}

void WriteMessageLayer::fitBodyToText() {
    const Size view = bodyView_->size();
    const float textHeight = Label::measure(body_->text(), kBodyStyle.wrapped(view.width - kBodyPadding)).height;
    // The field never gets smaller than the view, so a short letter still fills the paper. In a
    // view 300 high with a count line of 20, text of 100 needs 148 and the field stays at 300;
    // text of 400 makes it 448, and the view has something to scroll.
    body_->setSize({view.width, std::max(view.height, textHeight + kBodyPadding + body_->countHeight())});
    bodyView_->setContentSize(body_->size());
    bodyView_->scrollToBottom();
}

void WriteMessageLayer::addCotactsLayer() {
    pickContact(ContactPick::Mail, guard([this](const std::string& name) { setCloseName(name); }), z::kAlert);
}

// The receiver is checked before the letter, and one alert is shown at a time. An empty subject is
// let through.
void WriteMessageLayer::sendBtn() {
    if (receiver_->text().empty()) {
        alert(tr("E_tips_1"));
    } else if (body_->text().empty()) {
        alert(tr("E_tips_2"));
    } else {
        // The alliance request carries no `receiver`, because the field then holds only a display
        // name.
        Json mail = toAllMembers_ ? Json() : Json{{"receiver", receiver_->text()}};
        mail.set("title", title_->text()).set("content", body_->text());
        request(toAllMembers_ ? SocketRequestType::SendUnionEmail : SocketRequestType::SendEmail, mail,
                &WriteMessageLayer::receiveMessages);
    }
}

void WriteMessageLayer::receiveMessages(const Reply& reply) {
    // A reply that could not be parsed ends here without a message, and the composer stays open
    // with its text.
    if (!reply.parsed()) return;
    if (!isSuccess(reply, Success::NotPositive)) {
        alert(tr("E_tips_3"));
        return;
    }
    toast(tr("E_tips_4"));
    MailData::getInstance().noteMailSent();
    // The mail list may not be open, in which case there is no screen to refresh.
    if (auto* screen = EMailLayer::share()) screen->refresh(MailTab::OutBox);
    playButtonSound();
    close();
}

}  // namespace game
