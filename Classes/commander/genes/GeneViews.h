#pragma once

#include <string_view>

#include "commander/rules/Genes.h"
#include "shell/kit/Buttons.h"
#include "shell/kit/Widgets.h"

/// The parts that the gene screens share.
namespace game {

inline constexpr std::string_view kGeneCell = "wareIconNoneBg.png";
/// Of the popups that the gene screen's slots open.
inline constexpr int kGenePopupZ = 50;

std::string pictureOf(const GeneStruct& gene);
std::string pictureOf(const GeneChipStruct& chip);
/// White for an unknown quality.
Color qualityColor(int quality);

/// The gene as the model has it now, worn or in the warehouse.
GeneStruct currentGene(const GeneStruct& gene);
/// Whether the player's level has opened the slot for a gene type. If not, an alert says when it will.
bool checkSlotOpen(int type, int zOrder);
/// A gene's levels have changed: refreshes the bonuses when it is worn, else the warehouse.
void announceGeneChange(const GeneStruct& gene);

/// A gene before and after a change: its picture and name, both levels, and each bonus, with what they gain or lose.
NodePtr genePreview(const GeneStruct& before, const GeneStruct& after);
/// What a composition made, for a toast: each gene's name with how many of it, in the order first made.
std::string composedGenes(const std::vector<GeneStruct>& genes);
/// Says what a composition made; nothing when it made nothing.
void announceComposed(const std::vector<GeneStruct>& genes);

/// A material's picture in a cell; a tap explains it.
std::unique_ptr<ui::Button> materialButton(int id);
/// "Owned: 12 / Needed: 20", with the need in green or red.
NodePtr stockLine(std::string_view haveKey, std::int64_t have, std::string_view needKey, std::int64_t need,
                  bool enough);

}  // namespace game
