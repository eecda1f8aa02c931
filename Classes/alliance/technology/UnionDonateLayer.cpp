/*
 * Puts a technology's description above a table with one row per resource: the next donation's
 * cost, the stock, the gains and a button. The frame and the column heads are built once, while
 * the rows sit in a group of their own that updateUI empties and refills at construction and at
 * each UnionTechChanged message. Nothing is sent from here; a press opens the donation popup on
 * the enclosing screen.
 */
#include "alliance/technology/UnionDonateLayer.h"

#include "alliance/UnionData.h"
#include "alliance/technology/UnionDonateDetailLayer.h"
#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kDescriptionHeight = 56;
constexpr int kPopupZ = 22;

// Column positions as shares of the width. Heads and rows both use them, so a change here moves
// both together.
constexpr float kKindColumn = 0.08f;
constexpr float kCostColumn = 0.22f;
constexpr float kStockColumn = 0.39f;
constexpr float kExpColumn = 0.54f;
constexpr float kContributionColumn = 0.7f;
constexpr float kButtonColumn = 0.88f;
constexpr float kColumnWidth = 0.145f;

}  // namespace

UnionDonateLayer::UnionDonateLayer(int techType, Size size) : Layer(size), techType_(techType) {
    const float textWidth = 0.85f * width();
    auto& description = add(ui::label(tr(fmt::format("L_unionTech_des_{}", techType)),
                                      font(18).wrapped(textWidth).fitted(textWidth, kDescriptionHeight - 6)),
                            at(1, 1, Anchor::Right).offset(0, -kDescriptionHeight / 2));
    add(ui::label(tr("L_ukjsm"), font(18).colored(color::kCyan).fitted(width() - textWidth - 16)),
        leftOf(description, 10));
    // The table gets the height that the description strip leaves: a layer 400 high gives it 400 -
    // 56 - 3 = 341.
    initDonateUi(height() - kDescriptionHeight - 3);
    listen({DispatchMsgType::UnionTechChanged}, [this] { updateUI(); });
}

void UnionDonateLayer::initDonateUi(float height) {
    auto& box = add(ui::frame("KK.png", {width(), height}), inside(Anchor::Bottom, {0, 3}));
    auto& heads = box.add(ui::frame("kj2.png", {width(), 1_own}), inside(Anchor::Top, {0, 3}));
    ui::addColumns(heads,
                   {{tr("L_lb"), kKindColumn, 0.12f},
                    {tr("M_xq"), kCostColumn, kColumnWidth},
                    {tr("L_dqyy"), kStockColumn, kColumnWidth},
                    {tr("L_ukj"), kExpColumn, kColumnWidth},
                    {tr("L_gongxian"), kContributionColumn, kColumnWidth},
                    {tr("L_caozuo"), kButtonColumn, kColumnWidth}},
                   font(18));
    // rows_ is null until this line and updateUI dereferences it, so the group must exist before
    // the first update and before the listener is set.
    rows_ = &box.add(ui::group({width(), heads.box().bottom() - 3}), below(heads));
    updateUI();
}

void UnionDonateLayer::updateUI() {
    const Size cell{rows_->width(), rows_->height() / kResourceTypes.size()};
    rows_->removeChildren();
    int index = 0;
    for (const ResourceType resource : kResourceTypes) {
        Node& row = rows_->add(createResDonateSpr(resource, cell), ui::gridCell(index, 1, cell));
        // The index is raised only after it has placed the row. The first row goes without a
        // separating line.
        if (index++ > 0) row.add(ui::line("fengexian.png", 0.97f * cell.width), at(0.5f, 1));
    }
}

NodePtr UnionDonateLayer::createResDonateSpr(ResourceType resource, Size size) {
    using GeneralMethod::changeFloatToString;
    const UnionData& model = UnionData::getInstance();
    // The next tier is one more than the donations already counted. Passing false asks for the
    // price in the resource itself; the gem price appears in the popup.
    const UnionDonation next = getContributionSpendGet(techType_, saturatingAdd(model.getConWith(resource), 1), false);
    const std::int64_t stock = Hero::getInstance().getResNumberByType(resource);

    NodePtr row = ui::group(size);
    row->add(ui::picture(resourceIconName(resource)), at(kKindColumn, 0.5f));
    ui::addColumns(*row, {{changeFloatToString(next.cost), kCostColumn},
                          {fmt::format("+{}", next.techExp), kExpColumn},
                          {fmt::format("+{}", next.contribution), kContributionColumn}});
    // The picture shows whether the stock covers the cost, but has no say in whether the button
    // works.
    row->add(
        ui::row(4, ui::picture(stock >= next.cost ? "DONE.png" : "failed.png"), ui::label(changeFloatToString(stock))),
        at(kStockColumn - 0.06f, 0.5f, Anchor::Left));
    // Only a locked or fully raised technology disables the button. A player short of the resource
    // can still open the popup and find the gem offer there.
    row->add(ui::button("secLVsBn01.png", tr("L_jx"), [this, resource] { donateItemCallback(resource); }),
             at(kButtonColumn, 0.5f).scaled(0.75f).named(fmt::format("donate{}", static_cast<int>(resource))))
        .setEnabled(model.isTechUnlocked(techType_) && model.getTechLevel(techType_) < kMaxUnionLevel);
    return row;
}

// The popup is added to the screen rather than to this layer, so refilling the rows does not touch
// it. Without an enclosing screen nothing opens.
void UnionDonateLayer::donateItemCallback(ResourceType resource) {
    if (auto* screen = ancestor<Screen>())
        screen->add(std::make_unique<UnionDonateDetailLayer>(techType_, resource), atZ(kPopupZ));
}

}  // namespace game
