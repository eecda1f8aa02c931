/*
 * Fills an unfolding list with one row per technology, each with a factory that makes its donation
 * layer at the size it is given. Headers are built once; those whose level can change leave their
 * label and bar in gauges_, through which updateUI refreshes them. The rows must therefore be
 * added before the first update.
 */
#include "alliance/technology/UnionTechLayer.h"

#include "alliance/Screens.h"
#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "alliance/technology/UnionDonateLayer.h"
#include "shell/kit/Kit.h"
#include "shell/kit/UnfoldingList.h"

namespace game {
namespace {

constexpr float kBarWidth = 560;

std::string levelText(int level) {
    return level >= kMaxUnionLevel ? "(LV.MAX)" : fmt::format("(LV.{})", level);
}

}  // namespace

void openUnionTechnologies(int zOrder) {
    present<UnionTechLayer>(zOrder);
}

UnionTechLayer::UnionTechLayer() : UnionScreen("L_lmkj") {
    auto& list =
        panel().add(std::make_unique<ui::UnfoldingList>(Size{0.94f * panel().width(), 0.82f * panel().height()}),
                    at(0.5f, 0.04f, Anchor::Bottom));
    // The type number is also part of the picture and text names, as in unionST{type}.png, so a
    // type added to this range needs both.
    for (int type = kUnionLevelTech; type <= kUnionFundTech; ++type) {
        initListViewItem(list.addRow([type](Size size) { return std::make_unique<UnionDonateLayer>(type, size); }),
                         type);
    }
    updateUI();
    listen({DispatchMsgType::UnionTechChanged}, [this] { updateUI(); });
}

void UnionTechLayer::initListViewItem(Node& header, int type) {
    const UnionData& model = UnionData::getInstance();
    header.setName(fmt::format("tech{}", type));
    header.add(ui::picture("KL.png"), inside(Anchor::Left));
    header.add(ui::picture("KR.png"), inside(Anchor::Right));
    auto& icon = header.add(ui::icon(fmt::format("unionST{}.png", type)), at(0.07f, 0.5f).scaled(0.82f));
    auto& name = header.add(ui::label(tr(fmt::format("L_unionTech_{}", type)), font(20).fitted(kBarWidth - 120)),
                            rightOf(icon, 14, 1).offset(0, -3));
    // Stays null for a technology without levels, which below also means that it gets no bar.
    Label* level = nullptr;
    if (techHasLevels(type)) {
        level = &header.add(ui::label(levelText(model.getTechLevel(type)), font(20).colored(color::kPaleYellow)),
                            rightOf(name, 8).named("levelLabel"));
    }

    // A locked row shows the level it needs and is not recorded in gauges_, so its own level label
    // keeps the text from opening. An unlocked row gets a bar only if it has levels.
    if (!model.isTechUnlocked(type)) {
        header.add(ui::label(tr("L_lmjs", {{"num", getTechLimitLevel(type)}}),
                             font(18).colored(color::kRed).shadowed({1, -1}).fitted(kBarWidth)),
                   at(0.5f, 0.28f));
    } else if (level) {
        auto& bar = header.add(ui::fillBar("jdtbg.png", "jdt.png", kBarWidth), below(name, 9, 0).named("progress"));
        gauges_.push_back({type, level, &bar});
    }
}

void UnionTechLayer::updateUI() {
    const UnionData& model = UnionData::getInstance();
    for (const Gauge& gauge : gauges_) {
        const int level = model.getTechLevel(gauge.type);
        const int needed = getTotalExp(gauge.type, level);
        gauge.level->setText(levelText(level));
        // At the top level the need is passed as the experience too, so the bar shows full
        // whatever the model holds.
        showExperience(*gauge.bar, level >= kMaxUnionLevel ? needed : model.getTechExp(gauge.type), needed);
    }
}

}  // namespace game
