#include "battle/rules/Campaign.h"

namespace game {

using engine::Json;

std::optional<std::array<int, 2>> numbersAfter(std::string_view prefix, std::string_view key) {
    if (!key.starts_with(prefix)) return std::nullopt;
    key.remove_prefix(prefix.size());
    const auto split = key.find('_');
    if (split == std::string_view::npos) return std::nullopt;
    return std::array{Json(key.substr(0, split)).asInt(), Json(key.substr(split + 1)).asInt()};
}

MapAwardData readStarBox(const Json& row) {
    MapAwardData box{.star = row[0].asInt(), .count = row[2].asInt()};
    const std::string key = row[1].asString();
    if (const auto buff = numbersAfter("Pve_Buff_", key)) {
        box.buffId = (*buff)[0];
        box.buffLevel = (*buff)[1];
    } else if (const auto goods = numbersAfter("Goods_", key)) {
        box.goodsType = (*goods)[0];
        box.goodsCode = (*goods)[1];
    }
    return box;
}

}  // namespace game
