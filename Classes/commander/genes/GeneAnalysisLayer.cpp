/*
 * Shows what breaking down one gene or one stack of chips yields, sends the request on confirming
 * and books the result. Both public constructors hand a title and a list of yields to the private
 * one, which lays them out, and then add buttons whose action sends the request. The amounts shown
 * are worked out beforehand, while those credited are read from the reply. `creditAnalysis` also
 * serves the batch break-down and leaves removing the items to its caller.
 */
#include "commander/genes/GeneAnalysisLayer.h"

#include "base/Hero.h"
#include "commander/genes/GeneData.h"
#include "shell/Awards.h"
#include "shell/Listed.h"
#include "shell/kit/Kit.h"

namespace game {
namespace {

// Two yields go on a line, so four fill two lines and a fifth makes the panel taller.
constexpr std::size_t kYieldsOnShortPanel = 4;

std::string materialKey(int id) {
    return fmt::format("Material_{}", id);
}

}  // namespace

void creditAnalysis(const Reply& reply, AnalysisType type) {
    std::string gained;
    // Skips amounts of zero or less and puts the separator only between entries, so `gained` stays
    // empty when nothing came; the choice of toast below relies on that.
    const auto say = [&gained](std::string_view awardKey, std::int64_t amount) {
        if (amount <= 0) return;
        if (!gained.empty()) gained += listSeparator();
        gained += namedCount(GeneralMethod::getAwardName(awardKey), amount);
    };
    if (type == AnalysisType::Genes) {
        const std::int64_t infect = reply["getResource"]["infect"].asInt64();
        Hero::getInstance().updateInfect(infect, true);
        say("R_Infect", infect);
    }
    GeneData::getInstance().updateGeneMaterial(reply["getMaterial"]);
    for (const auto& [id, count] : reply["getMaterial"].members()) say(materialKey(myConvert<int>(id)), count.asInt());
    toast(gained.empty() ? tr("L_fjwsh") : tr("L_gxndd", {{"award", gained}}));
}

std::vector<GeneAnalysisLayer::Yield> GeneAnalysisLayer::yieldsOf(const GeneStruct& gene) {
    std::vector<Yield> yields{
        {"R_Infect", tr("J_gry"),
         GeneData::getInstance().getResourceNumByQualityAndLevel(gene.quality, gene.level, gene.alterLevel)}};
    for (const auto& [id, amount] : getAnalGeneMaterial(gene.type, gene.quality, gene.alterLevel)) {
        yields.push_back({materialKey(id), GeneData::getMaterialName(id), amount});
    }
    // Amounts of zero are dropped here, before the constructor counts the yields to choose the
    // panel's height.
    std::erase_if(yields, [](const Yield& yield) { return yield.amount <= 0; });
    return yields;
}

GeneAnalysisLayer::GeneAnalysisLayer(std::string title, const std::vector<Yield>& yields)
    : Popup({.title = std::move(title),
             .size = {1.2_own, yields.size() > kYieldsOnShortPanel ? 1.8_own : 1.5_own},
             .popsIn = false}) {
    const float room = 0.9f * panel().width();
    auto& question = panel().add(ui::label(tr("L_fjkd"), font(24).fitted(room)), inside(Anchor::Top, {0, 86}));
    auto& caption =
        panel().add(ui::label(tr("L_fjda"), font(24).colored(color::kCyan).fitted(room)), below(question, 6));

    constexpr float kLineHeight = 92;
    int index = 0;
    for (const Yield& yield : yields) {
        const int line = index / 2;
        const Vec2 corner{panel().width() * (index % 2 == 0 ? 0.1f : 0.54f),
                          caption.box().bottom() - 16 - kLineHeight * line};
        panel().add(GeneralMethod::CreateGeneMaterialIcon(GeneralMethod::getAwardPicName(yield.awardKey), yield.name,
                                                          std::to_string(yield.amount)),
                    atPoint(corner, Anchor::TopLeft));
        ++index;
    }
}

GeneAnalysisLayer::GeneAnalysisLayer(const GeneStruct& gene)
    : GeneAnalysisLayer(GeneData::getGeneQuality(gene.quality), yieldsOf(gene)) {
    // The id is copied, as the button may be pressed long after the constructor's argument is
    // gone.
    addButtons(gene.quality, [this, id = gene.id] {
        request(SocketRequestType::GeneBreakDown, {{"id", id}}, [this, id](const Reply& reply) {
            analysisSocketRequestCompleted(reply, AnalysisType::Genes, [id] { GeneData::getInstance().eraseGene(id); });
        });
    });
}

GeneAnalysisLayer::GeneAnalysisLayer(const GeneChipStruct& chip)
    : GeneAnalysisLayer(
          GeneData::getChipQuality(chip.quality),
          {{materialKey(kEnhancerMaterial), tr("L_zqz"), GeneData::getInstance().getAnalysisGeneChipMatNumber(chip)}}) {
    // The chip is captured by value for the later press and again for the reply; the erasing
    // function may refer to that last copy because it runs before the reply's callback returns.
    addButtons(chip.quality, [this, chip] {
        request(SocketRequestType::ChipBreakDown, chip.kindJson(), [this, chip](const Reply& reply) {
            analysisSocketRequestCompleted(reply, AnalysisType::Chips,
                                           [&chip] { GeneData::getInstance().eraseGeneChip(chip); });
        });
    });
}

void GeneAnalysisLayer::addButtons(int quality, std::function<void()> send) {
    // The wrapper captures the old `send` by copy, so it asks and then calls the plain request
    // rather than itself.
    if (quality >= kPurpleGene) send = [this, send] { confirm(tr("L_fjts"), send); };
    panel().add(ui::button("secLVsBn02.png", tr("L_qx"), [this] { close(); }),
                at(0.4f, 0.05f, Anchor::BottomRight).named("cancel"));
    panel().add(ui::button("secLVsBn01.png", tr("L_define"), std::move(send)),
                at(0.6f, 0.05f, Anchor::BottomLeft).named("submit"));
}

void GeneAnalysisLayer::analysisSocketRequestCompleted(const Reply& reply, AnalysisType type,
                                                       const std::function<void()>& erase) {
    if (!accepted(reply, Success::Negative)) return;
    creditAnalysis(reply, type);
    erase();
    close();
}

}  // namespace game
