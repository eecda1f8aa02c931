/*
 * Shows the three shelves of the warehouse and starts the two batch actions. A tab's callback, a
 * change message for the tab in view and the loaded inventory all lead to `initScrollCell`, which
 * throws the old list away and builds a new one from `GeneData`. The bar at the bottom adapts to
 * the tab and takes its height from the list. A batch composition goes to the server, and its
 * reply is handed to the model, which returns the genes to announce.
 */
#include "commander/genes/GeneWarehouseLayer.h"

#include "commander/genes/GeneAnalysisAllLayer.h"
#include "commander/genes/GeneData.h"
#include "commander/genes/GeneDetailLayer.h"
#include "commander/genes/GeneViews.h"
#include "shell/Captioned.h"
#include "shell/kit/Kit.h"
#include "shell/kit/SideScreen.h"

namespace game {
namespace {

constexpr int kColumns = 7;
// The cell counts need not be multiples of `kColumns`: 64 cells make nine full rows and one cell
// more, 60 make eight rows and four cells.
constexpr int kGeneCells = 64;
constexpr int kChipCells = 60;
/// What the bar of tabs takes of the panel's height.
constexpr float kTabBarHeight = 78;

template <class Entry>
std::unique_ptr<ui::Button> cellOf(const Entry& entry) {
    // The entry is captured by value, so the tap still has its data after the model's vector has
    // changed or moved its elements. The details open with the entry as it was when the cell was
    // drawn.
    return GeneralMethod::createIconItem(std::string(kGeneCell), pictureOf(entry), 0,
                                         [entry] { present<GeneDetailLayer>(z::kAlert, entry); });
}

NodePtr createSprItem(const GeneStruct& gene) {
    return cellOf(gene);
}

NodePtr createSprItem(const GeneChipStruct& chip) {
    const bool toSpare = getChipNeedNumberWhenCompose(chip.type, chip.quality) < chip.number;
    auto cell = cellOf(chip);
    cell->add(ui::label(fmt::format("X{}", chip.number),
                        font(18).colored(toSpare ? Color{0, 234, 255} : Color{255, 30, 0}).outlined(2)),
              at(0.07f, 0.05f, Anchor::BottomLeft).named("number"));
    return cell;
}

// Draws exactly `cellCount` cells, entries first and then empty frames, so a short or empty list
// still shows a full grid.
template <class Entry>
void fillGrid(ListView& list, const std::vector<Entry>& entries, int cellCount) {
    const Size cell = GeneralMethod::getSizeFromImage(kGeneCell);
    const Size pitch{cell.width + 16, cell.height};
    Node* row = nullptr;
    for (int index = 0; index < cellCount; ++index) {
        // A new row starts at each multiple of `kColumns`, index 0 included, so `row` is set
        // before its first use. Index 9 lands in the second row, third column.
        if (index % kColumns == 0) row = &list.append(ui::group({kColumns * pitch.width, pitch.height}));
        row->add(index < std::ssize(entries) ? createSprItem(entries[index]) : ui::picture(kGeneCell),
                 ui::gridCell(index % kColumns, kColumns, pitch));
    }
}

// The one id picks the picture, the name, the amount and the description, whose text key is the
// picture's name without its ending.
NodePtr createGeneMaterialSpr(int id) {
    auto row = ui::picture("secLVtextBg01.png");
    row->setName(fmt::format("material{}", id));
    row->add(ui::icon(fmt::format("GM_{}.png", id)), at(0.065f, 0.5f).scaled(0.82f));
    row->add(ui::label(GeneData::getMaterialName(id), font(22).colored(color::kGold).shadowed().fitted(210)),
             at(0.125f, 0.69f, Anchor::Left));
    row->add(ui::label(captioned("L_sl_1", GeneData::getInstance().getGeneMaterialNumber(id)),
                       font(18).outlined(2).fitted(210)),
             at(0.125f, 0.29f, Anchor::Left));
    row->add(ui::label(tr(fmt::format("GM_{}", id)), font(18).colored(color::kSteel).wrapped(440).fitted(0, 66)),
             at(0.415f, 0.5f, Anchor::Left));
    return row;
}

}  // namespace

GeneWarehouseLayer::GeneWarehouseLayer(Size size)
    : Layer(size),
      tabs_(ui::addTabBar(*this)),
      bar_(add(ui::picture("secLVbotBg.png"), inside(Anchor::Bottom, {0, 10}))) {
    // This comes before the tabs because `initScrollCell`, which they call, uses `batchCompose_`,
    // and that is null until the bar has been filled.
    initBatchItem();
    // The order of these entries must match the `Tab` enum, since `currentTab` casts the selected
    // index straight to it.
    for (const auto& [key, message] : {std::pair{"L_jy", DispatchMsgType::GenesChanged},
                                       {"L_sp", DispatchMsgType::GeneChipsChanged},
                                       {"L_cail", DispatchMsgType::GeneMaterialsChanged}}) {
        // The count is taken before the tab is added, so it equals the index the tab is about to
        // get: 0, 1, then 2. A message for a shelf out of view is ignored, as choosing that tab
        // builds its list anew.
        listen({message}, [this, index = tabs_.count()] {
            if (tabs_.selected() == index) initScrollCell();
        });
        tabs_.addTab(tr(key), [this] { initScrollCell(); });
    }
    tabs_.setName("shelves");
    tabs_.select(0);
}

void GeneWarehouseLayer::initBatchItem() {
    const TextStyle caption = font(20).outlined(2);
    const auto batchSyntItemCallback = [this] { confirm(tr("L_jykj"), [this] { syntDefinedItemCallback(); }); };
    batchCompose_ = &bar_.add(ui::button("secLVbotBn1.png", tr("L_plhc"), batchSyntItemCallback, caption),
                              at(0.03f, 0.5f, Anchor::Left).named("batchCompose"));
    bar_.add(ui::label(tr("L_djxz"), font(20).colored(color::kSteel).fitted(340)), centered());
    const auto batchSplitItemCallback = [this] {
        // The tab is read at the tap and not when the button is made, as one button serves both
        // shelves. The bar is hidden on the materials tab, so anything but genes means chips here.
        present<GeneAnalysisAllLayer>(z::kAlert,
                                      currentTab() == Tab::Genes ? AnalysisType::Genes : AnalysisType::Chips);
    };
    bar_.add(ui::button("secLVArmyBn01.png", tr("L_plfj"), batchSplitItemCallback, caption),
             at(0.97f, 0.5f, Anchor::Right).named("batchBreakDown"));
}

void GeneWarehouseLayer::initScrollCell() {
    const Tab tab = currentTab();
    bar_.setVisible(tab != Tab::Materials);
    batchCompose_->setVisible(tab == Tab::Chips);
    removeChild("list");
    const GeneData& genes = GeneData::getInstance();
    // The bar and the old list are dealt with first, so before loading the tab has the right
    // buttons and no list. `GeneLayer` calls again once the inventory is in.
    if (genes.needLoad()) return;

    // The bar's visibility has been set above and decides where the list ends: 2 above the bar's
    // top edge, or 14 above the bottom when there is no bar. The height loses the same amount,
    // which keeps the list below the tabs.
    const float bottom = bar_.isVisible() ? bar_.box().top() + 2 : 14;
    auto& list = add(ui::list({0.98f * width(), height() - kTabBarHeight - bottom}, 10),
                     inside(Anchor::Bottom, {0, bottom}).named("list"));
    switch (tab) {
        case Tab::Genes: fillGrid(list, genes.geneVec(), kGeneCells); break;
        case Tab::Chips: fillGrid(list, genes.geneChipVec(), kChipCells); break;
        case Tab::Materials:
            for (int id = 1; id <= kGeneMaterialCount; ++id) list.append(createGeneMaterialSpr(id));
            break;
    }
}

void GeneWarehouseLayer::syntDefinedItemCallback() {
    // The model is asked first, so that with nothing to compose the player gets a toast and no
    // request is sent.
    if (GeneData::getInstance().canGeneCompose()) {
        request(GameOperateType::GeneComposeBatch, &GeneWarehouseLayer::syntSocketRequestCompleted);
    } else {
        toast(tr("L_myhcfz"));
    }
}

void GeneWarehouseLayer::syntSocketRequestCompleted(const Reply& reply) {
    if (!accepted(reply, Success::Negative)) return;
    // `syntheticGene` has to run even if nothing were announced, as it is the step that brings the
    // reply into the model. The list is not rebuilt here; that is left to the listeners set up in
    // the constructor.
    announceComposed(GeneData::getInstance().syntheticGene(reply["getGene"]));
}

}  // namespace game
