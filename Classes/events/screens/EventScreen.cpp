/*
 * Supplies the parts that event screens are put together from: pages, tabs, banners, lists and
 * text boxes, sized by the panel or the common content width. The constructor stores the period's
 * text, which addBanner prints later. A page gets its banner before its list, because addList
 * works out its height from the banner's lower edge.
 */
#include "events/screens/EventScreen.h"

#include "events/ActivityData.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

// An event names its tabs in white until one is chosen, the other way round from the header tabs elsewhere.
constexpr ui::TabStyle kEventTabs = ui::kHeaderTabs.colored(color::kWhite, color::kPaleYellow);

/// The room that a banner's separator takes under it.
constexpr float kSeparatorRoom = 12;

}  // namespace

EventScreen::EventScreen(ActivityId id, std::string_view titleKey)
    : FramedScreen({.title = titleKey.empty() ? ActivityData::getActivityName(id) : tr(titleKey)}),
      period_(ActivityData::getActivityTimeOrDes(ActivityData::getInstance().getActivityDataById(id))) {}

Node& EventScreen::addPage() {
    return panel().add(ui::group(panel().size()));
}

// The tabs start at 46% of the panel's width, and a title is shrunk to end 12 before them. On a
// panel 1000 wide with the title at 30, it may take 460 - 30 - 12 = 418. Without a title the tabs
// are added all the same.
ui::Tabs& EventScreen::addTabs() {
    constexpr float kTabsLeft = 0.46f;
    if (Node* title = panel().child("title")) {
        title->shrinkToFit({kTabsLeft * panel().width() - title->x() - 12, title->height()});
    }
    return panel().add(ui::tabs(kEventTabs), at(kTabsLeft, 1, Anchor::Left).offset(0, -40));
}

Node& EventScreen::addBannerPicture(Node& page, std::string_view picture) {
    auto& banner = page.add(ui::picture(picture), at(0.5f, 0.865f, Anchor::Top).z(1));
    // The negative gap lets the separator overlap the picture's lower edge by 2.
    page.add(ui::line("hdgeduan.png", banner.width()), below(banner, -2).z(1));
    return banner;
}

Node& EventScreen::addBanner(Node& page, const Banner& banner) const {
    constexpr float kHeadingsLeft = 176;
    constexpr float kTextsLeft = 322;
    constexpr float kLine = 30;

    Node& picture = addBannerPicture(page, banner.picture);
    picture.add(ui::picture(banner.illustration, {150, picture.height() - 10}), at(0, 0.5f).offset(90, 0));

    // Lines count from 0 at the top and are 30 apart, so their headings start 12 and 42 below the
    // picture's upper edge. A heading may be 322 - 176 - 8 = 138 wide before it has to shrink.
    const auto addLine = [&](int line, std::string_view headingKey, std::string text, const TextStyle& style) {
        const float top = picture.height() - 12 - kLine * static_cast<float>(line);
        const TextStyle heading = font(19).colored(color::kCyan).outlined(2).fitted(kTextsLeft - kHeadingsLeft - 8);
        picture.add(ui::label(withColon(tr(headingKey)), heading), atPoint(kHeadingsLeft, top, Anchor::TopLeft));
        picture.add(ui::label(std::move(text), style.outlined(2)), atPoint(kTextsLeft, top - 1, Anchor::TopLeft));
    };
    // The 56 left free at the right keep the texts clear of the button that addHelp puts there.
    const float textWidth = picture.width() - kTextsLeft - 56;
    addLine(0, banner.periodKey, period_, font(18).colored(color::kMint).fitted(textWidth));
    // The details wrap, and shrink if they are still too high. On a picture 200 high with a footer
    // of 36, they get 200 - 30 - 18 - 36 = 116.
    addLine(1, "L_hdxq", tr(banner.detailsKey),
            font(18).wrapped(textWidth).fitted(0, picture.height() - kLine - 18 - banner.footer));
    return picture;
}

ui::Button& EventScreen::addHelp(Node& banner, std::function<void()> explain) {
    return banner.add(ui::button("msg.png", std::move(explain)),
                      inside(Anchor::TopRight, {8, 8}).scaled(0.85f).named("help"));
}

// The banner must be a child of the page, since its box is measured against the page's bottom.
// With the banner's lower edge at 400 and a bottom of 100, the list is 400 - 12 - 100 = 288 high.
ListView& EventScreen::addList(Node& page, const Node& banner, float bottom) {
    const float height = banner.box().bottom() - kSeparatorRoom - bottom;
    return page.add(ui::list({kContentWidth, height}, 4), below(banner, kSeparatorRoom));
}

NodePtr EventScreen::box(float height) {
    auto made = ui::frame("qiansebg.png", {kContentWidth, height});
    made->add(ui::line("fengexian.png", kContentWidth), at(0.5f, 0, Anchor::Bottom));
    return made;
}

NodePtr EventScreen::section(std::string_view headingKey, const std::vector<Paragraph>& paragraphs, float fontSize) {
    const float width = 0.92f * kContentWidth;
    auto texts = ui::column(6, 0, ui::label(tr(headingKey), font(fontSize + 2).colored(color::kCyan).fitted(width)));
    for (const Paragraph& paragraph : paragraphs) {
        texts->push(ui::label(paragraph.text, font(fontSize).colored(paragraph.color).wrapped(width)));
    }
    // The box takes its height from the finished column, so this comes before the texts are moved
    // into it. The extra 22 leaves 11 above and 11 below.
    NodePtr made = box(texts->height() + 22);
    made->add(std::move(texts), centered());
    return made;
}

std::unique_ptr<ui::Stack> EventScreen::gems(std::unique_ptr<Label> amount) {
    return ui::row(5, std::move(amount), ui::picture(kGemIcon, {30, 30}));
}

// remove() comes last, as the screen may be gone after it.
void EventScreen::rechageItemCallabck() {
    openGemsShop();
    remove();
}

}  // namespace game
