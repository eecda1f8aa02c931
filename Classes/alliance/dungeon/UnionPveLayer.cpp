/*
 * Lists the chapters of the dungeon with their progress and opens the map of the one chosen. The
 * constructor creates the counter and the list, starts listening, and then either fills the list
 * from the model or requests the stages and fills it on success. Later messages rewrite the
 * counter or rebuild all rows. The way to a map leads through checkItemCallback, which fetches the
 * chapter's enemies first if the model lacks them.
 */
#include "alliance/dungeon/UnionPveLayer.h"

#include "alliance/Screens.h"
#include "alliance/UnionData.h"
#include "alliance/UnionWidgets.h"
#include "alliance/dungeon/UnionPveSectionLayer.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

/// A chapter's picture, with as many stars as its number.
NodePtr chapterPlate(int chapter, bool locked) {
    const Look look = locked ? Look::Gray : Look::Plain;
    auto plate = ui::picture("fbbg.png");
    plate->setLook(look);
    auto& stars = plate->add(ui::row(2), centered());
    // The look is set on the plate and on each star in turn; the padlock added afterwards does not
    // get it and stands out from the gray.
    for (int star = 0; star < chapter; ++star) stars.push(ui::picture("xing.png")).setLook(look);
    if (locked) plate->add(ui::picture("suo.png"), inside(Anchor::BottomRight, {2, 2}).scaled(0.7f));
    return plate;
}

}  // namespace

void openUnionDungeon(int zOrder) {
    present<UnionPveLayer>(zOrder);
}

UnionPveLayer::UnionPveLayer() : UnionScreen("L_lmfb") {
    auto& caption =
        panel().add(ui::label(tr("L_jrgjcs"), font(24).colored(color::kCyan)), at(0.045f, 0.865f, Anchor::TopLeft));
    times_ = &panel().add(ui::label("", font(24)), rightOf(caption, 6).named("timesLabel"));
    auto& tip = panel().add(ui::label(tr("L_fbts"), font(20).fitted(0.84f * panel().width())), below(caption, 2, 0));
    panel().add(helpButton("L_UnionPve_Des"), at(0.95f, 0.865f, Anchor::Top).scaled(0.9f));
    // The height leaves 8 free under the tip: the list is 30 shorter than the tip's lower edge and
    // starts 22 above the bottom.
    list_ =
        &panel().add(ui::list({0.93f * panel().width(), tip.box().bottom() - 30}, 4), inside(Anchor::Bottom, {0, 22}));

    // Writes through times_, so it has to come after the label is created.
    updatePersonalAtkTimes();
    listen({DispatchMsgType::UnionPveOwnAttacksChanged}, [this] { updatePersonalAtkTimes(); });
    listen({DispatchMsgType::UnionPveAttacksChanged}, [this] { updateUnionAtkTimes(); });
    if (UnionData::getInstance().getEnterPve()) {
        initScrollViewCell();
    } else {
        request(GameOperateType::UnionPveData, &UnionPveLayer::pveDataSocketRequested);
    }
}

void UnionPveLayer::pveDataSocketRequested(const Reply& reply) {
    // After a failure the list stays empty, and updateUnionAtkTimes then leaves it so.
    if (reply.ok()) initScrollViewCell();
}

void UnionPveLayer::updatePersonalAtkTimes() {
    const UnionData& model = UnionData::getInstance();
    times_->setText(fmt::format("{}/{}", model.getAttackPveTimes(), model.getAttackPveLimit()));
}

void UnionPveLayer::updateUnionAtkTimes() {
    // An empty list means that the stages have not arrived yet, and rows built now would show
    // progress that is not known.
    if (list_->rowCount() > 0) initScrollViewCell();
}

void UnionPveLayer::initScrollViewCell() {
    // Without this the new rows would be appended below the old ones.
    list_->clear();
    for (int chapter = 1; chapter <= kUnionPveChapters; ++chapter) list_->append(createSectionSpr(chapter));
}

NodePtr UnionPveLayer::createSectionSpr(int chapter) {
    const UnionData& model = UnionData::getInstance();
    // A chapter counts as locked when its first stage is. Chapter 1 is open whatever the model
    // says.
    const bool locked = chapter > 1 && model.getPveStruct(chapter, 1).isLocked();
    auto row = ui::frame("KK.png", {list_->width(), 2.8_own});
    auto& plate = row->add(chapterPlate(chapter, locked), inside(Anchor::Left, {8, 0}));
    auto& view =
        row->add(ui::button("secLVbotBn2.png", tr("L_chakan"), [this, chapter] { checkItemCallback(chapter); }),
                 at(0.98f, 0.5f, Anchor::Right).scaled(0.85f).named(fmt::format("chapter{}", chapter)));
    view.setEnabled(!locked);

    // Both lines shrink to the space between plate and button, less the gap of 24 beside the plate
    // and 12 before the button.
    const TextStyle style = font(20).fitted(view.box().left() - plate.box().right() - 36);
    row->add(ui::column(14, 0, ui::label(tr("L_jb5", {{"num", model.getPveComplatedNum(chapter)}}), style),
                        ui::label(tr("L_jl5", {{"num", model.getPveGetAwardNum(chapter)}}), style)),
             rightOf(plate, 24).named(fmt::format("progress{}", chapter)));
    return row;
}

void UnionPveLayer::checkItemCallback(int chapter) {
    // The map draws the remaining enemies as soon as it is built, so they have to be known before
    // it opens.
    if (UnionData::getInstance().knowsPveMonsters(chapter)) return openChapter(chapter);
    request(SocketRequestType::GetUnionPveMonster, {{"chapter", chapter}}, [this, chapter](const Reply& reply) {
        if (reply.ok()) openChapter(chapter);
    });
}

void UnionPveLayer::openChapter(int chapter) {
    // The map becomes a child of this screen, so it goes away together with it.
    add(std::make_unique<UnionPveSectionLayer>(chapter), atZ(z::kPopup));
}

}  // namespace game
