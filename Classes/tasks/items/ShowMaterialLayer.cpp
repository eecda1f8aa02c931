/*
 * Lists items of one type, either those the player owns or those on sale, and carries out using
 * and buying them. Two tab bars hold the state: initScrollData() reads the mode and the type from
 * them, and crollViewReloadData() rebuilds the rows from its result. A press on a row's button
 * goes through a check or a question before a request is sent. Once a use is accepted, the reply
 * is applied to the player's data first and the list is rebuilt from it afterwards. Buying leaves
 * the list as it is, since shop rows show no count.
 */
#include "tasks/items/ShowMaterialLayer.h"

#include <algorithm>

#include "base/Hero.h"
#include "commander/genes/GeneData.h"
#include "shell/Awards.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/TimeController.h"
#include "shell/kit/Kit.h"
#include "tasks/Screens.h"
#include "tasks/items/MaterialBatchUseLayer.h"
#include "tasks/rules/Items.h"
#include "world/Screens.h"

namespace game {
namespace {

/// By `GoodsType`.
constexpr std::string_view kTypeTitleKeys[] = {"M_zy", "L_zd", "M_bx", "M_qt"};

constexpr float kReloadDelay = 0.08f;
constexpr int kReloadTimer = 1;
constexpr float kTextWidth = 490;
constexpr float kButtonX = 698;
/// As large as the shop's captions.
constexpr TextStyle kUseCaption = font(22).outlined(2);
constexpr const char* kUsePicture = "secLVsBn03.png";

/// How much wider than its picture the use button is, to set its caption at full size. It grows to the left, into the
/// room of the texts.
float useButtonGrowth() {
    const float picture = GeneralMethod::getSizeFromImage(kUsePicture).width;
    // If the picture is 120 wide and the caption needs 150, the growth is 30. If the caption needs
    // only 100, it is 0, so the button does not shrink.
    return std::max(0.0f, ui::Button::widthToHold(Label::measure(tr("M_sy"), kUseCaption).width) - picture);
}

ItemId idOf(const GoodsConfig& goods) {
    return {goods.type, goods.id};
}

bool succeeded(const Reply& reply) {
    return accepted(reply, Success::NotPositive, kErrorCodeUntitled);
}

void applyRelocation(const Reply& reply) {
    const int x = reply["newPositionX"].asInt();
    const int y = reply["newPositionY"].asInt();
    const Vec2 tile{static_cast<float>(x), static_cast<float>(y)};
    Hero::getInstance().setPositionInWorld(tile);
    updatePlayerPos(tile);
    toast(tr("L_jdcsd", {{"x", x}, {"y", y}}));
}

// The reply packs the gene as four numbers joined by underscores. From "3_12_1_2" all four go to
// the gene data, and the second, 12, gives the name in the toast. Any other count adds nothing and
// shows no toast.
void applyGene(const Reply& reply) {
    const std::vector<int> gene = stringToIntVector(reply["Gene"].asString(), "_");
    if (gene.size() != 4) return;
    GeneData::getInstance().addGeneData(gene[0], gene[1], gene[2], gene[3]);
    toast(tr("L_gxndd", {{"award", GeneData::getGeneName(gene[1])}}));
}

/// The toast of a use that gave `award`: it lists what was gained when every part of it has a name of its own.
std::string useCaption(ItemId item, const GoodsConfig& goods, const Json& award) {
    if (holdsMonsters(item)) return tr("L_gxndd");
    const auto members = award.members();
    // The check for emptiness is needed because `all_of` is true for no members, which would
    // choose the listing text with nothing to list.
    const bool listed = !members.empty() && std::ranges::all_of(members, [](const Json::Member& member) {
        return GeneralMethod::isNamedAward(member.key);
    });
    return tr(listed ? "L_syhd" : "L_sycg", {{"goods", tr(goods.name)}});
}

// Applies an accepted use. The kind of item decides which part of the reply is read: new
// coordinates, a gene, or an award.
void applyUse(const GoodsConfig& goods, int number, const Reply& reply) {
    const ItemId item = idOf(goods);
    if (item == kRandomMove) {
        applyRelocation(reply);
    } else if (holdsGene(item)) {
        applyGene(reply);
    } else {
        Hero::getInstance().addAward(reply["award"], useCaption(item, goods, reply["award"]), true);
        // A shield also changes the protection shown outside this screen.
        if (isShield(item)) updateProtectUI();
    }
    // Done for each kind of item, and before the caller rebuilds the list, which takes its counts
    // from the backpack.
    Hero::getInstance().setGoodsTopack(item.type, item.code, false, number);
    host::analytics::onUse(goods.name, number);
}

}  // namespace

void openBackpack(int zOrder) {
    present<ShowMaterialLayer>(zOrder, ShowMaterialLayer::Mode::Backpack, GoodsType::Resource);
}

void openItemShop(int zOrder, int goodsType) {
    present<ShowMaterialLayer>(zOrder, ShowMaterialLayer::Mode::Shop, goodsType);
}

ShowMaterialLayer::ShowMaterialLayer(Mode mode, int goodsType) : SideScreen("bg3.png", tr("M_wp")) {
    setName("itemsScreen");
    modeTabs_ = &tabs();
    modeTabs_->addTab(tr("M_bb"));
    modeTabs_->addTab(tr("M_sd"));
    // The mode's value is used as a tab number, and mode() casts it back, so the tabs must be
    // added in the order of the enum.
    modeTabs_->select(static_cast<int>(mode));

    typeTabs_ = &ui::addTabBar(panel());
    typeTabs_->setName("goodsTypes");
    for (const std::string_view key : kTypeTitleKeys) typeTabs_->addTab(tr(key));
    // Types count from 1 and tabs from 0. A type out of range lands on the first or the last tab.
    typeTabs_->select(std::clamp<int>(goodsType, GoodsType::Resource, GoodsType::Other) - 1);

    const Size view{GeneralMethod::getSizeFromImage("secLVtextBg01.png").width, 0.8f * panel().height()};
    scrollView_ = &panel().add(ui::list(view, 10), inside(Anchor::Bottom, {0, 12}));
    // The first fill is made directly. The handlers are set only after it, so the selections above
    // start no delayed reload.
    crollViewReloadData();

    // The rows are gathered when the timer fires, so they follow the tabs as they stand then. The
    // new list starts from its top.
    const auto reloadSoon = [this](int) {
        const auto reload = [this] {
            crollViewReloadData();
            scrollView_->scrollToRow(0);
        };
        after(kReloadDelay, reload, kReloadTimer);
    };
    typeTabs_->onSelect = reloadSoon;
    modeTabs_->onSelect = [this, reloadSoon](int index) {
        // A change of mode goes back to the first type. The reload is asked for separately, so it
        // happens even if that type was already selected.
        typeTabs_->select(0);
        reloadSoon(index);
    };
}

// Backpack entries that have run down to 0 are left out, and so are goods that cannot be bought in
// the shop.
std::vector<showGoodsData> ShowMaterialLayer::initScrollData() const {
    const GameConfigData& tables = GameConfigData::getInstance();
    const int type = typeTabs_->selected() + 1;
    std::vector<showGoodsData> rows;
    if (mode() == Mode::Backpack) {
        for (const BackpacksGoods& owned : Hero::getInstance().getBackpack()) {
            if (owned.type != type || owned.number <= 0) continue;
            rows.push_back({tables.getFixedGoodData(type, owned.code), owned.number});
        }
    } else {
        for (const GoodsConfig& goods : tables.getTotalGoodsData()) {
            if (goods.type == type && goods.couldBuy) rows.push_back({goods});
        }
    }
    // Both modes get the same order by id, whatever order the backpack or the table has.
    std::ranges::stable_sort(rows, {}, [](const showGoodsData& row) { return row.config.id; });
    return rows;
}

// Rebuilds every row. It does not scroll by itself: the tab handlers do that, while a reload after
// a use leaves it out.
void ShowMaterialLayer::crollViewReloadData() {
    scrollView_->clear();
    const std::vector<showGoodsData> rows = initScrollData();
    for (const showGoodsData& goods : rows) scrollView_->append(getMaterialSpr(goods));

    // An empty shelf of the backpack says so, rather than leaving a blank panel.
    panel().removeChild("nothingOwned");
    // The old note is removed before this check, so that it cannot stay behind when rows appear or
    // the shop is opened.
    if (!rows.empty() || mode() != Mode::Backpack) return;
    const TextStyle style = font(26).colored(color::kSteel).wrapped(0.8f * scrollView_->width(), Align::Center);
    panel().add(ui::label(tr("L_bbwwp"), style), at(0.5f, 0.45f).named("nothingOwned"));
}

NodePtr ShowMaterialLayer::getMaterialSpr(const showGoodsData& goods) {
    const std::string key = idOf(goods.config).key();
    auto row = ui::frame("secLVtextBg01.png", {1_own, 1.2_own});
    row->setName(key);
    const auto& icon = row->add(ui::icon(goods.config.icon), inside(Anchor::Left, {12, 0}).scaled(0.92f));
    const bool usable = mode() == Mode::Backpack && goods.config.couldUse;
    // Only a row with a use button gives up width. With a growth of 30, its texts get 460 instead
    // of 490.
    const float textWidth = kTextWidth - (usable ? useButtonGrowth() : 0);
    const TextStyle description = font(18).wrapped(textWidth).fitted(textWidth, 44);
    row->add(
        ui::column(3, 0, ui::label(GeneralMethod::getAwardName(key), font(22).colored(color::kGold).fitted(textWidth)),
                   ui::label(GeneralMethod::getAwardDescribe(key), description)),
        rightOf(icon, 14));
    if (mode() == Mode::Backpack) {
        addUseButton(*row, goods);
    } else {
        addBuyButton(*row, goods.config);
    }
    return row;
}

void ShowMaterialLayer::addUseButton(Node& row, const showGoodsData& goods) {
    const bool usable = goods.config.couldUse;
    // The count stands over the middle of the button, which keeps its right edge where it grows.
    const float middle = kButtonX - (usable ? useButtonGrowth() / 2 : 0);
    // Without a button the count is centred in the height of the row.
    row.add(ui::label(captioned("M_yy_1", goods.number), font(17).colored(color::kSteel).fitted(160)),
            atPoint(middle, usable ? row.height() - 18 : row.height() / 2).named("owned"));
    if (!usable) return;
    // Keeps its own copy of the item, because the rows it came from are gone once the reload ends.
    auto use = ui::button(
        kUsePicture, tr("M_sy"), [this, goods] { askToUse(goods); }, kUseCaption);
    use->setSize({use->width() + useButtonGrowth(), use->height()});
    row.add(std::move(use), atPoint(middle, 34).named("use"));
}

void ShowMaterialLayer::addBuyButton(Node& row, const GoodsConfig& goods) {
    row.add(ui::button(
                "secLVsBn01.png", tr("L_gm"), [this, goods] { askToBuy(goods); }, font(22).outlined(2)),
            atPoint(kButtonX - 6, row.height() / 2).named("buy"))
        .setPrice("secLVbotBnIcon.png", std::to_string(goods.price));
}

void ShowMaterialLayer::askToBuy(const GoodsConfig& goods) {
    // A failed check ends here, before any question is asked.
    if (!GeneralMethod::checkGoldNumber(goods.price)) return;
    confirm(tr("G_tips_1", {{"num", goods.price}, {"goodsName", tr(goods.name)}}),
            [this, goods] { buyGoodsTips(goods); });
}

void ShowMaterialLayer::buyGoodsTips(const GoodsConfig& goods) {
    // Compared again because the gems may have changed while the question was open.
    if (Hero::getInstance().getHeroGems() < goods.price) return openGemsShop();
    // The connection itself books the item and its price.
    request(SocketRequestType::BuyGoods, {{"type", goods.type}, {"code", goods.id}}, [](const Reply& reply) {
        if (succeeded(reply)) toast(tr("L_gmcg"));
    });
}

void ShowMaterialLayer::askToUse(const showGoodsData& goods) {
    // The copy of the config lets this function outlive the row, as it may wait in a dialog.
    const auto use = [this, config = goods.config](int number) { goodsUseNum(config, number); };
    // Five of an item that allows it open the slider from 1 to 5. A single one skips the slider.
    if (goods.number > 1 && goods.config.useMultiple) {
        add(std::make_unique<MaterialBatchUseLayer>(goods.config, goods.number, use), atZ(10));
    } else if (idOf(goods.config) != kRandomMove) {
        // Of the items that get this far, only the random move asks first, and it is refused while
        // the list of timed missions has entries.
        use(1);
    } else if (TimeController::getInstence().getMMissionTimeStructVec().empty()) {
        confirm(tr("G_tips_2"), [use] { use(1); });
    } else {
        alert(tr("L_wfbq"));
    }
}

void ShowMaterialLayer::goodsUseNum(const GoodsConfig& goods, int number) {
    request(SocketRequestType::UseGoods, {{"type", goods.type}, {"code", goods.id}, {"number", number}},
            [this, goods, number](const Reply& reply) {
                // A refused use changes neither the backpack nor the list.
                if (!succeeded(reply)) return;
                applyUse(goods, number, reply);
                crollViewReloadData();
            });
}

}  // namespace game
