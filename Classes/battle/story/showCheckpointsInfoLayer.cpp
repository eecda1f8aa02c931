/*
 * Fills a popup with what is known of one level: the rewards, the possible drops and the enemy's
 * army, each under its own header in a scrolling list. The constructor asks the model first and
 * sends a request only if the level is not there. Both ways end in initUI(), which reads the level
 * from the model, so a reply has to be stored before the list is built. The three sections share
 * Cells, a grid of two columns.
 */
#include "battle/story/showCheckpointsInfoLayer.h"

#include "battle/MapData.h"
#include "battle/Screens.h"
#include "battle/rules/BattleUnit.h"
#include "production/MonsterCreateData.h"
#include "shell/Awards.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

constexpr float kCellHeight = 112;

std::string withAmount(std::string name, int amount) {
    return tr("L_mcsl", {{"name", std::move(name)}, {"num", amount}});
}

NodePtr header(std::string_view textKey) {
    return ui::plate("formTextBg.png", tr(textKey), font(20).colored(color::kCyan));
}

/// Cells of a picture over its caption, in two columns.
class Cells final : public Node {
public:
    // The height is fixed here from the number of rows and put() does not enlarge it, so the
    // caller has to work out the rows beforehand.
    Cells(float width, int rows) : Node({width, kCellHeight * static_cast<float>(rows)}) {}

    void put(int column, int row, NodePtr picture, std::string caption) {
        const Size cell{width() / 2, kCellHeight};
        // Cells are numbered along the rows: column 1 of row 2 is cell 5. The caption is fitted to
        // slightly less than the cell's width, which keeps neighbours from touching.
        add(ui::column(4, 0.5f, std::move(picture), ui::label(std::move(caption), font(18).fitted(0.94f * cell.width))),
            ui::gridCell(2 * row + column, 2, cell));
    }
};

NodePtr createRewards(float width, const MapStageInfoData& stage) {
    auto cells = std::make_unique<Cells>(width, 1);
    cells->put(0, 0, ui::icon("powUp16.png"), withAmount(tr("L_jingyan"), stage.exp));
    cells->put(1, 0, ui::icon("prestige.png"), withAmount(tr("W_sw_1"), stage.prestige));
    return cells;
}

NodePtr craetgoods(float width, const std::vector<GoodsConfig>& drops) {
    const int count = static_cast<int>(drops.size());
    // Rounded up, so that an odd last item gets a row of its own: five drops take three rows, and
    // none take no row.
    auto cells = std::make_unique<Cells>(width, (count + 1) / 2);
    for (int index = 0; index < count; ++index) {
        const GoodsConfig& goods = drops[index];
        cells->put(index % 2, index / 2, ui::icon(GeneralMethod::getAwardPicName(goodsKey(goods.type, goods.id))),
                   tr(goods.name));
    }
    return cells;
}

/// The front line stands on the right.
NodePtr createArmy(float width, const std::vector<PlayerMonsterStruct>& army) {
    auto cells = std::make_unique<Cells>(width, kBattleRows);
    for (int slot = 0; slot < static_cast<int>(army.size()); ++slot) {
        const PlayerMonsterStruct& stack = army[slot];
        const std::string picture =
            stack.type < 1 ? "armyUnknown.png" : MonsterCreateData::getMonsterPicName(stack.type, stack.level);
        // The first kBattleRows slots fill the right column and the later ones the left. Slot
        // kBattleRows therefore stands beside slot 0, in the same row.
        cells->put(slot < kBattleRows ? 1 : 0, slot % kBattleRows, ui::icon(picture),
                   withAmount(stack.name, stack.count));
    }
    return cells;
}

}  // namespace

void openLevelInfo(int chapter, int level) {
    present<showCheckpointsInfoLayer>(z::kAlert, chapter, level);
}

showCheckpointsInfoLayer::showCheckpointsInfoLayer(int chapter, int level)
    : Popup({.title = tr("L_gkxq"), .size = {1_own, 1.56_own}, .dim = 180}), chapter_(chapter), level_(level) {
    setName("levelInfo");
    // It only informs, so Return closes it as the back key does.
    panel().onConfirmKey([this] { close(); });
    if (MapData::getInstance().getIsMapStageData(chapter, level)) {
        initUI();
    } else {
        request(SocketRequestType::GetPveBattleInfo, {{"chapter", chapter}, {"level", level}},
                &showCheckpointsInfoLayer::serverBackMessages);
    }
}

void showCheckpointsInfoLayer::serverBackMessages(const Reply& reply) {
    // The model takes the reply in and reports whether that worked; on false the list is not
    // built.
    if (MapData::getInstance().updataMapStageData(reply, chapter_, level_)) initUI();
}

void showCheckpointsInfoLayer::initUI() {
    constexpr float kFoot = 15;
    const MapStageInfoData stage = MapData::getInstance().getMapStageData(chapter_, level_);
    // What is left of the panel under its header and above the foot; the list is anchored to the
    // bottom, raised by the same foot.
    const Size view{0.95f * panel().width(), panel().height() - ui::Panel::kHeaderHeight - kFoot};
    auto& list = panel().add(ui::list(view, 6), inside(Anchor::Bottom, {0, kFoot}));
    list.append(header("L_gkjl"));
    list.append(createRewards(view.width, stage));
    list.append(header("L_wpdl"));
    list.append(craetgoods(view.width, stage.maybeGet));
    list.append(header("L_blxx"));
    list.append(createArmy(view.width, stage.army));
}

}  // namespace game
