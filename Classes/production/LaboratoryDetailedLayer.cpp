/*
 * Shows the researches as a table whose rows are built from `LabResearchData` and
 * `TimeController`. `fillCell` draws the part common to all rows and then branches: an idle
 * research gets its time, its limits and a start button, one under way gets a progress bar and the
 * job's buttons. Model code asks for a rebuild through `refreshResearchPane`, without holding the
 * pane.
 */
#include "production/LaboratoryDetailedLayer.h"

#include "base/Hero.h"
#include "base/rules/Saturate.h"
#include "production/LabResearchData.h"
#include "production/ProductRows.h"
#include "production/Screens.h"
#include "production/orders/OrderJobs.h"
#include "production/orders/Orders.h"
#include "shell/TimeController.h"
#include "shell/detail/DetailedMsgLayer.h"
#include "shell/kit/Duration.h"
#include "shell/kit/Kit.h"

namespace game {

using namespace productRows;

NodePtr createResearchPane(Size size) {
    return std::make_unique<LaboratoryDetailedLayer>(size);
}

// Does nothing while no pane is open, so the models can call it after any change.
void refreshResearchPane() {
    if (auto* pane = Live<LaboratoryDetailedLayer>::get()) pane->updateView();
}

LaboratoryDetailedLayer::LaboratoryDetailedLayer(Size size) : Node(size) {
    // The callbacks keep this reference for the life of the table. It stays valid because it names
    // a member of a static instance, whose contents are replaced in place; the row count is read
    // anew through it.
    const auto& researches = LabResearchData::getInstance().getSortDataVec();
    table_ = &add(ui::table(
                      listSize(size), GeneralMethod::getSizeFromImage(kPicture).height + kGap,
                      [&researches] { return static_cast<int>(researches.size()); },
                      [this, &researches](Node& cell, int index) { fillCell(cell, researches[index]); }),
                  centered());
}

// `level` is the level reached, and the needs looked up are those of the next one. The saturating
// step keeps the highest int from overflowing.
bool LaboratoryDetailedLayer::canResearch(ResearchType type, int level) {
    const Hero& hero = Hero::getInstance();
    return LabResearchData::getInstance()
        .getResData(type, saturatingAdd(level, 1))
        .isWithinReach(hero.getHeroData(), hero.getPrestigeLevel(),
                       hero.getMaxLevelByType(BuildingType::CommandCenter));
}

void LaboratoryDetailedLayer::fillCell(Node& cell, const LabSortDataStruct& research) {
    const int number = static_cast<int>(research.type);
    const int level = LabResearchData::getInstance().getPlayerData(research.type).level;
    auto& row = cell.add(ui::picture(kPicture), centered().named(fmt::format("research{}", number)));
    addHeading(row, fmt::format("powUp{}.png", number), tr("L_mcdj", {{"name", tr(research.name)}, {"level", level}}),
               20, 520);
    // `TimeController`, not the state in the record, decides which form the row takes.
    if (TimeController::getInstence().checkPlayerData(research.type)) {
        showUnderWay(row, research.type);
    } else {
        showIdle(row, research, level);
    }
}

void LaboratoryDetailedLayer::showIdle(Node& row, const LabSortDataStruct& research, int level) {
    const ResearchType type = research.type;
    const LabResDataStruct next = LabResearchData::getInstance().getResData(type, saturatingAdd(level, 1));
    // The last level is recognised by the lookup of the next one coming back with type `None`. The
    // row then shows a notice instead of a time, and both buttons are disabled.
    const bool hasNext = next.type != ResearchType::None;
    // Compares the player's best laboratory with what the research asks for: with `limitLevel` 5
    // and a laboratory of level 4, the row names level 5 in red and cannot be started.
    const bool locked = Hero::getInstance().getMaxLevelByType(BuildingType::Laboratory) < research.limitLevel;

    const Placement lowerLine = atPoint(kTextLeft, kLowerLine, Anchor::Left);
    if (hasNext) {
        row.add(ui::duration(LabResearchData::getInstance().getLabTime(type, next.level), font(18)), lowerLine);
    } else {
        row.add(ui::label(tr("L_yjmj"), font(18).colored(color::kGreen)), lowerLine);
    }
    if (locked) {
        row.add(ui::label(tr("L_sysjs", {{"level", research.limitLevel}}), font(17).colored(color::kRed).fitted(360)),
                atPoint(0.53f * row.width(), kLowerLine));
    }

    // The handler is set afterwards because it needs the button itself: once an order is accepted
    // the button is disabled, so that a second click does not order the same level again before
    // the row is rebuilt.
    auto& start = row.add(ui::button("secLVupBn.png", nullptr), buttonSlot(0).named("start"));
    start.setEnabled(!locked && canResearch(type, level));
    start.setOnClick([&start, type, level] {
        if (orderResearch(type, level)) start.setEnabled(false);
    });
    // `next` is captured by value, so the details do not depend on the tables at the time of the
    // click.
    row.add(ui::button("msg.png", [next] { present(DetailedMsgLayer::create(next), z::kToast); }),
            buttonSlot(1).named("detail"))
        .setEnabled(hasNext);
}

void LaboratoryDetailedLayer::showUnderWay(Node& row, ResearchType type) {
    const TimeController& timers = TimeController::getInstence();
    const LabTimeStruct countdown = timers.getLabTimeStruct(type);
    // By the countdown: the record of a research that moved up after a cancel still says that it is queued.
    const bool running = timers.getLabingData().researchType == type;
    // The bar and the buttons work from the same job. The bar follows its remaining time without a
    // rebuild of the row, while the waiting text and the buttons change only with the next reload.
    const Job job = researchJob(type);

    row.add(GeneralMethod::createProgressBar(countdown.totalTime, countdown.remainTime, running ? "" : tr("L_ddz")),
            atPoint(kTextLeft, kLowerLine, Anchor::Left).named("progressBar"))
        .follow(job.remaining);
    addJobButtons(row, *this, job, running);
}

}  // namespace game
