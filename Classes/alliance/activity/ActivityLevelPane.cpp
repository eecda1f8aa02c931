/*
 * Shows the alliance's activity level, its progress, the welfare of each level and the deeds that
 * earn activity. The constructor stacks the pane from its foot upwards and fills a scrolling list
 * from UnionData as it stands at that moment. The welfare pages and their heading work together:
 * turning a page rewrites the heading, so the heading is created first and its label handed to
 * initWelfareDetailUI.
 */
#include "alliance/activity/ActivityLevelPane.h"

#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "alliance/rules/UnionActivity.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"
#include "shell/kit/PagedScrollView.h"

namespace game {
namespace {

constexpr float kWidth = 784;
// Level 1 needs no threshold, so there is one level more than there are thresholds.
constexpr int kLevels = 1 + static_cast<int>(kActivityThresholds.size());
constexpr TextStyle kHeading = font(20).colored(color::kCyan).fitted(kWidth);
constexpr TextStyle kLevelStyle = font(20).colored(color::kOrange);

/// In the order of `kActivitySources`.
constexpr std::array<std::string_view, 4> kSourceTitles{"L_jxycjz", "L_gdycfb", "L_sdgm", "L_xfyc"};

std::string levelText(int level) {
    return fmt::format("LV.{}", level);
}

/// Odd levels stand above the bar and even ones hang below it.
void createLevelSpr(Node& bar, int level) {
    const bool odd = level % 2 == 1;
    // Level 2 is the first with a threshold, at index 0, and the last level uses the last index.
    // Level 1 is handled apart because its index would be -1.
    const float share = level == 1 ? 0 : ui::shareOf(kActivityThresholds[level - 2], kFullActivityExp);
    auto& mark = bar.add(ui::picture(odd ? "lvs1.png" : "lvs2.png"),
                         odd ? at(share, 1, Anchor::Bottom) : at(share, 0, Anchor::Top));
    mark.add(ui::label(levelText(level), kLevelStyle), at(0.5f, odd ? 0.8f : 0.63f, Anchor::Top));
}

NodePtr initLevelProgressUI(int activityExp) {
    auto frame = ui::frame("KK.png", {kWidth, 3.2_own});
    auto& bar = frame->add(ui::fillBar("jdtbg.png", "jdt.png"), centered());
    // The fill and the level marks are both shares of kFullActivityExp, which is what makes the
    // fill reach a mark just as its threshold is met.
    showExperience(bar, activityExp, kFullActivityExp);
    for (int level = 1; level <= kLevels; ++level) createLevelSpr(bar, level);
    return frame;
}

// Levels 1 and 2 have a single text; from level 3 there are two, such as L_hy3_0 and L_hy3_1.
std::vector<std::string> getActWelfareMsg(int level) {
    if (level <= 2) return {tr(fmt::format("L_hy{}", level))};
    return {tr(fmt::format("L_hy{}_0", level)), tr(fmt::format("L_hy{}_1", level))};
}

NodePtr createWelfareSpr(int level, Size size) {
    auto box = ui::frame("KK.png", size);
    const std::vector<std::string> texts = getActWelfareMsg(level);
    // A single text sits at mid-height; two sit at 0.3 and 0.7, the first one being the lower,
    // since heights count from the foot.
    float height = texts.size() == 1 ? 0.5f : 0.3f;
    for (const std::string& text : texts) {
        box->add(ui::row(6, ui::picture("fltxt.png"), ui::label(text, font(18).fitted(0.87f * size.width))),
                 at(0.05f, height, Anchor::Left));
        height += 0.4f;
    }
    return box;
}

/// The arrow drifts inside a touch area that stands still.
void addPageArrow(Node& strip, PagedScrollView& pager, int direction) {
    auto& button =
        strip.add(ui::touchArea({56, strip.height()}, [&pager, direction] { pager.scrollPageView(direction); }),
                  inside(direction < 0 ? Anchor::Left : Anchor::Right).named(direction < 0 ? "previous" : "next"));
    // One picture serves both directions, turned by 180 degrees for the previous page. It starts
    // 10 off centre, against its direction, so that the drift passes over the middle of the touch
    // area.
    auto& arrow = button.add(ui::picture("unionPageArrow.png"), centered().offset(-10.f * direction, 0));
    if (direction < 0) arrow.setRotation(180);
    arrow.run(GeneralMethod::getItemAnimate(20.f * direction));
}

NodePtr initWelfareDetailUI(int level, Label& title) {
    // The 112 taken off the width leaves 56 on each side, exactly the width of an arrow's touch
    // area.
    constexpr Size kPage{kWidth - 112, 92};
    NodePtr strip = ui::group({kWidth, kPage.height});
    auto& pager = strip->add(std::make_unique<PagedScrollView>(kPage), centered());
    for (int page = 1; page <= kLevels; ++page) pager.addPage().add(createWelfareSpr(page, kPage), centered());
    // Pages are added in level order, so a page number is a level, here and in the callback below.
    pager.showPage(level);
    // The heading is captured by reference and must live as long as the pager; both are kept in
    // the same list.
    pager.PagedScrollViewAutoScrollEnd = [&title](int page) { title.setText(tr("Ljjfl", {{"level", page}})); };
    addPageArrow(*strip, pager, -1);
    addPageArrow(*strip, pager, 1);
    return strip;
}

NodePtr createActGetSpr(const ActivitySource& source, const UnionStruct& alliance) {
    // The deed's number counts from 1: it picks the icon directly and the title at one less, so a
    // new source needs an entry in kSourceTitles as well.
    const int number = static_cast<int>(source.deed);
    // 628 for this frame, a gap of 6 and 150 for today's count add up to kWidth; change them
    // together.
    auto deed = ui::frame("KK.png", {kWidth - 156, 1.975_own});
    auto& icon =
        deed->add(ui::icon(fmt::format("getActive_{}.png", number)), atPoint(46, deed->height() / 2).scaled(0.85f));
    const TextStyle style = font(18).fitted(deed->width() - 110);
    deed->add(ui::column(6, 0, ui::label(tr(kSourceTitles[number - 1]), style),
                         ui::label(tr("L_hydj", {{"num", source.points}}), style.colored(color::kGreen))),
              rightOf(icon, 12));

    auto today = ui::frame("KK.png", {150, 1.975_own});
    today->add(ui::label(tr("L_jrsx"), font(18).fitted(134)), at(0.5f, 0.54f, Anchor::Bottom));
    // `counter` is a pointer to a member, so each source names the field of the alliance that
    // holds its own count.
    today->add(ui::label(fmt::format("{}/{}", alliance.*source.counter, source.dailyCap), font(18)),
               at(0.5f, 0.46f, Anchor::Top).named("percent"));
    return ui::row(6, std::move(deed), std::move(today));
}

void ruleItemCallback() {
    present(DetailedMsgLayer::createUnionAct(tr("L_unionRule_1"), tr("L_unionRule_2"), tr("L_unionRule_3"),
                                             tr("L_unionRule_4")),
            z::kAlert);
}

}  // namespace

ActivityLevelPane::ActivityLevelPane(Size size) : Node(size) {
    auto& rules = add(ui::button("secLVbotBn1.png", tr("L_unionShop_exp"), ruleItemCallback),
                      at(0.5f, 0.035f, Anchor::Bottom).scaled(0.85f));
    auto& separator = add(ui::picture("fengexian.png"), above(rules, 4));
    // The list's height runs from the separator's top to 0.87 of the pane: in a pane 500 high with
    // that top at 80, it is 435 - 80 = 355.
    auto& list = add(ui::list({separator.width(), 0.87f * height() - separator.box().top()}, 8), above(separator));

    const UnionStruct& alliance = UnionData::getInstance().getUnionBaseData();
    const int level = UnionData::getInstance().getActiveLevel();
    list.append(ui::plate("lvb.png", levelText(level), kLevelStyle));
    list.append(initLevelProgressUI(alliance.activityExp));
    list.append(ui::picture("fengexian.png"));
    Label& welfareTitle = list.append(ui::label(tr("Ljjfl", {{"level", level}}), kHeading));
    welfareTitle.setName("welfareTitle");
    // The pager opens at the current level, the same one the heading was just given, so they agree
    // before a page is turned.
    list.append(initWelfareDetailUI(level, welfareTitle));
    list.append(ui::picture("fengexian.png"));
    list.append(ui::label(tr("L_hyhq"), kHeading));
    for (const ActivitySource& source : kActivitySources) list.append(createActGetSpr(source, alliance));
}

}  // namespace game
