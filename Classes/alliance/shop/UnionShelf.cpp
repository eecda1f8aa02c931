/*
 * Shows one shelf of the alliance shop as a table of offers, and sends the player's exchanges.
 * Rows are built on demand from UnionData and the goods configuration, and the shelf keeps no copy
 * of the sales. The constructor builds the widgets, then listens for changes and requests the list
 * if there is none; news and that reply both lead to updateUI(), which reads the model again. An
 * exchange is checked locally before it is sent, and its reply is only reported.
 */
#include "alliance/shop/UnionShelf.h"

#include "alliance/Outcome.h"
#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "alliance/rules/UnionActivity.h"
#include "shell/Awards.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

/// The shop table lists the everyday goods first, and the treasures after them.
constexpr std::size_t kGoodsShown = 18;
constexpr Size kRow{820, 115};
constexpr float kTextWidth = 0.6f * kRow.width;
constexpr Color kLockedTint{130, 130, 130};

constexpr Outcome kRefusals[] = {{3, "L_dhsx"}, {4, "L_gxbuz"}, {5, "L_dhbcz"}, {6, "L_dhcssx"}};

int ownContribution() {
    return UnionData::getInstance().getHeroUnionData().contribution;
}

/// Returns where the texts begin. `reserved` is kept free at the row's foot.
float addDescription(Node& row, const UnionShopStruct& offer, int bought, float reserved) {
    auto& icon = row.add(GeneralMethod::getAwardWithIcon(offer.award), at(0.075f, 0.5f));
    const std::string name = fmt::format("{} X{}", GeneralMethod::getAwardName(offer.award), offer.amount);
    auto& title = row.add(ui::row(8, ui::label(name, font(20).colored(color::kCyan).fitted(kTextWidth - 80)),
                                  ui::label(fmt::format("({}/{})", bought, offer.limit))),
                          rightOf(icon, 14, 1));
    // The title's lower edge measures the height left beneath it. The margin of 12 and the
    // reserved strip come off that, so a banner of 38 makes the description's space 38 lower.
    row.add(ui::label(GeneralMethod::getAwardDescribe(offer.award),
                      font(18).wrapped(kTextWidth).fitted(kTextWidth, title.box().bottom() - 12 - reserved)),
            below(title, 6, 0));
    return title.box().left();
}

NodePtr lockBanner(int unionLevel) {
    auto text = ui::label(tr("L_lmfbjs", {{"level", unionLevel}}), font(22).colored(color::kRed));
    // The frame is sized from the text, so this must come before the text is moved into it. Its
    // height is what createPropSpr() reserves at the foot of the row.
    auto banner = ui::frame("ZD.png", {1.1f * text->width() + 16, 38});
    banner->add(std::move(text), centered());
    return banner;
}

}  // namespace

UnionShelf::UnionShelf(Size size, Kind kind) : Layer(size), kind_(kind) {
    auto& caption = add(ui::label(tr("L_wdgx"), font(20).colored(color::kCyan)), at(0.045f, 0.86f, Anchor::TopLeft));
    contribution_ = &add(ui::label(std::to_string(ownContribution())), rightOf(caption, 6).named("numLabel"));
    add(ui::label(tr("L_dhcz"), font(18).colored(color::kOrange).fitted(0.8f * width())), below(caption, 3, 0));
    // The number of the kind is part of the text key, so renumbering Kind would pick other help
    // texts. The text is looked up once, when the shelf is built, and kept by the callback.
    const auto msgItemCallback = [text = tr(fmt::format("L_unionShop_Des_{}", static_cast<int>(kind)))] {
        present(DetailedMsgLayer::createUnionShopExp(text), z::kAlert);
    };
    auto& help = add(ui::button("msg.png", msgItemCallback), at(0.95f, 0.865f, Anchor::Top).scaled(0.9f).named("help"));

    // The note supplies the table's row count, so it is made first, and it is placed once the
    // table exists. Both lambdas call sales() afresh, because a span kept from now could dangle
    // after the model replaces its list.
    const EmptyNote note = noteWhenEmpty([this] { return static_cast<int>(sales().size()); }, "L_usd0");
    const auto fill = [this](Node& cell, int index) { createPropSpr(cell, sales()[index]); };
    table_ = &add(ui::table({kRow.width, help.box().bottom() - 32}, kRow.height + 4, note.count, fill),
                  inside(Anchor::Bottom, {0, 22}));
    note.place(*table_);
    table_->setBounces(kind == Kind::Goods);

    // Both shelves draw on one purse, so each follows the other's sales too, and the purse itself, whose news may
    // come after that of the sale.
    listen(
        {DispatchMsgType::UnionGoodsChanged, DispatchMsgType::UnionTreasureChanged, DispatchMsgType::UnionTechChanged},
        [this] { updateUI(); });
    // An empty list is taken as not fetched yet, so a shelf opened with sales in the model sends
    // nothing. The reply's content is not read here, since updateUI() goes back to the model. That
    // method uses `contribution_` and `table_`, so both must be set before this point.
    if (sales().empty()) {
        request(kind == Kind::Goods ? GameOperateType::UnionNormalGoods : GameOperateType::UnionTreasureGoods, {},
                [this](const Reply&) { updateUI(); });
    }
}

std::span<const UnionShopSaleStruct> UnionShelf::sales() const {
    const UnionData& model = UnionData::getInstance();
    if (kind_ == Kind::Treasures) return model.treasureShop();
    // first() must not be asked for more than the span holds, hence the minimum: of 25 goods 18
    // are shown, of 5 all 5. The span owns nothing and is meant for immediate use.
    return std::span(model.normalShop()).first(std::min(model.normalShop().size(), kGoodsShown));
}

// The rows are rebuilt even when only the contribution has changed, because the colour of each
// price depends on it.
void UnionShelf::updateUI() {
    contribution_->setText(std::to_string(ownContribution()));
    table_->reload();
}

void UnionShelf::createPropSpr(Node& cell, const UnionShopSaleStruct& sale) {
    const UnionData& model = UnionData::getInstance();
    const UnionShopStruct offer = GameConfigData::getInstance().getFixedUnionGoodsData(sale.goodsId);
    const bool locked = model.getUnionBaseData().level < offer.unionLevel;
    // Two limits apply: with a limit of 3, a count of 2 still leaves one to buy, and a treasure
    // must also not have been exchanged before.
    const bool available = sale.count < offer.limit && !(offer.treasure && model.treasureWasExchange(offer.id));

    auto& row = cell.add(ui::frame("KK.png", kRow), centered().named(fmt::format("goods{}", sale.goodsId)));
    // The banner of a locked row lies under its description, which is set smaller to leave it the room.
    NodePtr banner = locked && kind_ == Kind::Goods ? lockBanner(offer.unionLevel) : nullptr;
    const float textLeft = addDescription(row, offer, sale.count, banner ? banner->height() : 0);
    addPrice(row, offer, available, locked);
    if (locked) row.setTint(kLockedTint);
    // The banner hangs on the cell and not on the row, which keeps it out of the row's dimming.
    // That is why the row's own left edge is added to `textLeft`, which is measured inside the
    // row.
    if (banner)
        cell.add(std::move(banner), atPoint(row.box().left() + textLeft, row.box().bottom() + 4, Anchor::BottomLeft));
}

void UnionShelf::addPrice(Node& row, const UnionShopStruct& offer, bool available, bool locked) {
    // A locked row is dimmed as a whole, so its button needs no grey of its own.
    const ui::Button::Faces faces{.normal = "secLVbotBn2.png", .disabled = locked ? "secLVbotBn2.png" : ""};
    // The callback copies the offer, because the reference ends with createPropSpr(), long before
    // a click.
    auto& exchange = row.add(ui::button(faces, tr("L_dh"), [this, offer] { exchangeItemCallback(offer); }),
                             at(0.98f, 0.06f, Anchor::BottomRight).scaled(0.77f));
    exchange.setEnabled(available && !locked);
    // Red marks a price above the player's contribution; an exact match is enough to buy. The
    // button stays enabled all the same, and the click is answered with a message.
    const Color color = ownContribution() < offer.price ? color::kRed : color::kOrange;
    auto& price = row.add(ui::label(std::to_string(offer.price), font(20).colored(color)), above(exchange, 1));
    row.add(ui::label(tr("L_gongxian"), font(20).fitted(150)), above(price));
}

// Both checks read the model at the click, as the contribution may have changed since the row was
// drawn. The newcomer rule comes first: with a gate of 1 a member may receive shares but not buy,
// and is told so even when the contribution is short too.
void UnionShelf::exchangeItemCallback(const UnionShopStruct& offer) {
    if (!mayExchange(UnionData::getInstance().getHeroUnionData())) return toast(tr("L_xjbkdh"));
    if (ownContribution() < offer.price) return toast(tr("L_gxbzdh"));
    request(SocketRequestType::ChangeInUnionShop, {{"goodsId", offer.id}}, &UnionShelf::exchangeSocketRequested);
}

// Neither the count nor the contribution is touched here. They change in the model, and the
// listeners set up in the constructor redraw the shelf.
void UnionShelf::exchangeSocketRequested(const Reply& reply) {
    alertOutcome(reply, kRefusals);
}

}  // namespace game
