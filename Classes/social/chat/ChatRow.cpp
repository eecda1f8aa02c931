/*
 * Builds one chat row as a tree of nodes, sized to its message. The wrapped text is made first
 * because its height decides how tall the row and the plate are; the sender header, the time and
 * the plate are then placed on that background. No state is kept between rows: colours, icons and
 * pictures are worked out from the line passed in, and the callback is used only for a shared
 * report.
 */
#include "social/chat/ChatRow.h"

#include "engine/core/Utf8.h"
#include "shell/Awards.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kHeaderHeight = 30;
/// What a row has besides its header and its text.
constexpr float kPadding = 25;
// The share of the row's width at which the text wraps. What is left is halved into the header's
// side margins, so 0.95 leaves 2.5% of the width on each side.
constexpr float kTextShare = 0.95f;
constexpr int kFirstShownRank = 12;
constexpr int kLastRank = 20;
constexpr int kLastVipLevel = 15;

constexpr Color kAllianceGreen{102, 255, 0};
constexpr Color kNoticeYellow{254, 255, 102};

Color textColor(const ChatDataStruct& line) {
    // Tested before the channel, so a shared report or a system line is yellow wherever it
    // appears.
    if (isSharedReport(line.chatType) || line.isFromSystem()) return kNoticeYellow;
    switch (line.chatType) {
        case ChatType::World: return color::kWhite;
        case ChatType::Private: return {102, 254, 255};
        case ChatType::Alliance: return kAllianceGreen;
        default: return {205, 255, 102};
    }
}

NodePtr createSender(const ChatDataStruct& line, float rowWidth) {
    auto sender = ui::row(8);
    if (line.chatType != ChatType::Private) {
        auto channel = ui::picture(line.senderId == -1 ? "sysIconWorld.png" : "talkIconWorld.png");
        channel->setScale(0.6f);
        sender->push(std::move(channel));
    }
    if (line.senderId >= 0) sender->push(ui::picture(CountryInfo::getCountryPic(line.countryCode), {36, 24}));
    if (line.vipLevel > 0) {
        // Padded to two digits and capped at the last level: 3 gives talkVIP03.png, and 18 gives
        // talkVIP15.png.
        sender->push(ui::picture(fmt::format("talkVIP{:02}.png", std::min(line.vipLevel, kLastVipLevel))));
    }
    const Color nameColor = isOfAlliance(line.chatType) ? kAllianceGreen : color::kWhite;
    sender->push(ui::label(utf8::withoutFormatCharacters(line.senderName),
                           font(20).colored(nameColor).fitted(0.5f * rowWidth, kHeaderHeight)));
    // Both ends count: ranks 12 and 20 show a badge, 11 and 21 do not.
    if (line.honourLevel >= kFirstShownRank && line.honourLevel <= kLastRank) {
        sender->push(ui::picture(GeneralMethod::getHonorPic(line.honourLevel), {kHeaderHeight, kHeaderHeight}));
    }
    return sender;
}

/// Only the letters take the tap: the rest of the row still opens the sender's card.
void addLink(Node& plate, const Label& title, std::function<void()> openReport) {
    const Size letters = title.textBox().size;
    auto& link = plate.add(ui::touchArea({letters.width, plate.height()}, std::move(openReport)),
                           atPoint(title.box().left(), 0, Anchor::BottomLeft).named("report"));
    link.setSilent();
    // The line is a child of the link, so its x starts at 0 again. The link stands on the plate's
    // bottom edge, so the title's bottom is the same height in both.
    link.add(std::make_unique<ColorBox>(kNoticeYellow, Size{letters.width, 1}),
             atPoint(0, title.box().bottom(), Anchor::BottomLeft));
}

}  // namespace

float get_table_cell_width() {
    return GeneralMethod::getSizeFromImage("talkTextBg.png").width;
}

NodePtr get_chat_cell(const ChatDataStruct& line, std::function<void()> openReport) {
    const bool even = line.localId % 2 == 0;
    const float width = get_table_cell_width();
    const Vec2 headerMiddle{(1 - kTextShare) / 2 * width, 5 + kHeaderHeight / 2};
    auto text = ui::label(line.text, font(22).colored(textColor(line)).wrapped(kTextShare * width));
    // Read before the text is moved into the plate below, after which `text` is empty.
    const float textHeight = text->height();

    // A text 26 high gives a row of 30 + 26 + 25 = 81 and a plate of 26 + 12 = 38. The plate ends
    // 6 + 38 = 44 above the bottom, which leaves 37 for the header. Its middle is 5 + 15 = 20
    // below the top, so it takes the stretch from 5 to 35.
    auto row = ui::frame(even ? "talkTextBg1.png" : "talkTextBg.png", {width, kHeaderHeight + textHeight + kPadding});
    row->add(createSender(line, width), at(0, 1, Anchor::Left).offset(headerMiddle.x, -headerMiddle.y));
    row->add(ui::label(line.time, font(18).colored(color::kSteel).fitted(0.22f * width, kHeaderHeight)),
             at(1, 1, Anchor::Right).offset(-headerMiddle.x, -headerMiddle.y));

    auto& plate = row->add(ui::frame(even ? "TextBg1.png" : "TextBg.png", {width - 20, textHeight + 12}),
                           inside(Anchor::Bottom, {0, 6}));
    const Label& shown = plate.add(std::move(text), centered());
    if (isSharedReport(line.chatType)) addLink(plate, shown, std::move(openReport));
    return row;
}

}  // namespace game
