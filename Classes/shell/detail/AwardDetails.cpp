/*
 * Builds the detail popups for goods, buffs, gene materials and tasks. Each factory gathers its
 * texts, lays them out on a Page from the top down and turns that into a popup for the caller to
 * present. Goods and buffs share one layout, which differs only in the caption under the name;
 * daily and plan tasks share another, which ends in a grid of awards. The task factory reads the
 * player's progress from TasksData, and the plan task's fixed data from GameConfigData.
 */
#include "commander/genes/GeneData.h"
#include "shell/Captioned.h"
#include "shell/GameConfigData.h"
#include "shell/detail/DetailParts.h"
#include "tasks/TasksData.h"

namespace game {
namespace {

using detail::Page;
using detail::panelWidth;

/// What an icon and its gap take of a line.
constexpr float kIconRoom = 96;

DetailedMsgLayer::Ptr describeThing(std::string_view picture, std::string name, std::string caption,
                                    std::string description) {
    Page page(panelWidth(), 14);
    // The name shrinks to the room left beside the icon instead of running out of the panel.
    auto texts = ui::column(10, 0, ui::label(std::move(name), titleFont(26).fitted(page.width() - kIconRoom)),
                            ui::label(std::move(caption)));
    page.add(ui::row(14, ui::icon(picture), std::move(texts)));
    // An empty description adds no line, so it leaves no stray gap either.
    if (!description.empty()) page.text(std::move(description), font(22));
    return page.popup();
}

template <class Awards>
DetailedMsgLayer::Ptr describeTask(std::string description, std::string progress, const Awards& awards) {
    Page page(1.6f * panelWidth());
    const Size cell{page.width() / 2, 90};
    // Two awards to a row, rounded up: five awards give (5 + 1) / 2 = 3 rows, 270 high.
    NodePtr grid = ui::group({page.width(), cell.height * static_cast<float>((awards.size() + 1) / 2)});
    const float nameWidth = cell.width - kIconRoom;
    // One font size is worked out for the whole set, so that the names match each other in the
    // grid.
    const float nameSize = GeneralMethod::awardNameSize(awards, nameWidth);
    int index = 0;
    for (const auto& [key, amount] : awards) {
        grid->add(GeneralMethod::getAwardWithIconNameNumber(key, amount, nameWidth, nameSize),
                  ui::gridCell(index++, 2, cell).offset(40 - cell.width / 2, 0));
    }
    return page.text(std::move(description), font(22))
        .rule()
        .text(std::move(progress))
        .rule()
        .text(tr("L_jiangpin"), font(20).colored(color::kCyan))
        .add(std::move(grid))
        .popup();
}

std::string doneText() {
    return captioned("L_jd", tr("L_ywc"));
}

}  // namespace

DetailedMsgLayer::Ptr DetailedMsgLayer::createGeneMaterial(int id) {
    Page page(1.15f * panelWidth(), 14);
    const std::string key = fmt::format("GM_{}", id);
    // These two ids get the text L_hdfs1 at the foot, the others L_hdfs2. The key names both
    // picture and description: id 5 uses GM_5.png and the text GM_5.
    const bool protective = id == 5 || id == 6;
    return page.title(GeneData::getMaterialName(id))
        .add(ui::row(14, ui::icon(key + ".png"), ui::label(tr(key), font(22).wrapped(page.width() - kIconRoom))))
        .text(tr(protective ? "L_hdfs1" : "L_hdfs2"), font(22).colored(color::kPaleYellow))
        .popup();
}

DetailedMsgLayer::Ptr DetailedMsgLayer::createWithShowGoodsDetail(std::string_view picture, std::string name,
                                                                  std::int64_t number, std::string description) {
    return describeThing(picture, std::move(name), captioned("L_sl_1", number), std::move(description));
}

DetailedMsgLayer::Ptr DetailedMsgLayer::createPveBuffDetail(std::string_view picture, std::string name, int level,
                                                            std::string description) {
    return describeThing(picture, std::move(name), withColon(tr("M_dj"), level), std::move(description));
}

DetailedMsgLayer::Ptr DetailedMsgLayer::create(int typeA, int typeB, int code, bool daily) {
    const TasksData& tasks = TasksData::getInstance();
    if (daily) {
        // For a daily task typeB serves as the code, and the `code` argument is not read.
        const DailyTasksStruct task = tasks.getDailyTaskStruct(typeA, typeB);
        const bool running = task.status == DailyTaskStatus::InProgress;
        // The count, such as 3/10, is shown only while the task is in progress; any other status
        // reads as done.
        return describeTask(task.description,
                            running ? fmt::format("{} {}/{}", tr("L_jd"), task.progress, task.numberLimit) : doneText(),
                            task.award);
    }
    const PlanMissionConfig config = GameConfigData::getInstance().getFixedPlanMissionData(typeA, typeB, code);
    const bool done = tasks.getNormalTaskStruct(typeA, typeB, code).done != 0;
    return describeTask(
        TasksData::getNormalTaskDes(config),
        done ? doneText() : tr(progressCaptionKey(typeA, typeB)) + " " + TasksData::getNormalTaskProgress(config),
        config.award);
}

}  // namespace game
