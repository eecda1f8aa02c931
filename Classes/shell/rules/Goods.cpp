/*
 * Unpacks the code of a gene or chip into kind, quality and monster type, and builds picture names
 * and award keys.
 */
#include "shell/rules/Goods.h"

#include <fmt/format.h>

namespace game {

GeneGoodsCode getGeneFromGoodsCode(int code) {
    if (!isGeneGoods(GoodsType::Battle, code)) return {};

    // Codes count through the monster types, then the qualities, then the kinds.
    constexpr int kMonsterTypes = 4;
    constexpr int kBestQuality = 3;
    const bool chip = code >= kFirstGeneChipCode;
    const int lowestQuality = chip ? 2 : 1;
    const int codesPerKind = (kBestQuality - lowestQuality + 1) * kMonsterTypes;
    const int index = code - (chip ? kFirstGeneChipCode : kFirstGeneCode);
    // Each kind spans 12 gene codes or 8 chip codes. Chip code 120 has index 12, so the kind is 12
    // / 8 + 1 = 2, the quality 4 / 4 + 2 = 3 and the monster type 12 % 4 + 1 = 1.
    return {.kind = index / codesPerKind + 1,
            .quality = index % codesPerKind / kMonsterTypes + lowestQuality,
            .useFor = index % kMonsterTypes + 1};
}

std::string genePicture(const GeneGoodsCode& gene) {
    return fmt::format("gene_{}_{}_{}.png", gene.kind, gene.useFor, gene.quality);
}

std::string goodsKey(int type, int code) {
    return fmt::format("Goods_{}_{}", type, code);
}

std::string GeneralMethod::getGoodsName(int type, int code) {
    return isGeneGoods(type, code) ? genePicture(getGeneFromGoodsCode(code)) : goodsKey(type, code) + ".png";
}

}  // namespace game
