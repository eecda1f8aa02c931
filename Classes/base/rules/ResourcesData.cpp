/*
 * Keeps five amounts in an array indexed by resource code minus one. get() and set() check the
 * code before they index, and the arithmetic goes through them and the saturating helpers. Whether
 * a stock can pay is answered by timesCovered(), except for the three-resource check of building
 * costs.
 */
#include "base/rules/ResourcesData.h"

#include <algorithm>

#include "base/rules/Saturate.h"

namespace game {

std::int64_t ResourcesData::get(ResourceType type) const {
    const int code = static_cast<int>(type);
    return toResourceType(code) ? amounts_[code - 1] : 0;
}

void ResourcesData::set(ResourceType type, std::int64_t amount) {
    const int code = static_cast<int>(type);
    if (toResourceType(code)) amounts_[code - 1] = amount;
}

void ResourcesData::add(ResourceType type, std::int64_t amount) {
    set(type, saturatingAdd(get(type), amount));
}

void ResourcesData::subtract(ResourceType type, std::int64_t amount) {
    set(type, saturatingSubtract(get(type), amount));
}

// Here the object is the cost and the argument the stock, the reverse of covers().
bool ResourcesData::checkDataFulled(const ResourcesData& stock) const {
    return stock.getCrystal() >= getCrystal() && stock.getOil() >= getOil() && stock.getIron() >= getIron();
}

bool ResourcesData::covers(const ResourcesData& cost) const {
    return timesCovered(cost, 1) == 1;
}

// Starts at `limit` and lets each priced resource lower it: 100 iron and 30 oil against a cost of
// 20 and 10 allow 5 and 3, so 3. A negative stock of a priced resource ends at 0.
int ResourcesData::timesCovered(const ResourcesData& cost, int limit) const {
    std::int64_t times = limit;
    for (const ResourceType type : kResourceTypes) {
        if (cost.get(type) > 0) times = std::min(times, get(type) / cost.get(type));
    }
    return static_cast<int>(std::max<std::int64_t>(times, 0));
}

ResourcesData ResourcesData::operator*(int count) const {
    // The result starts blank, so the time and the two properties are not carried over.
    ResourcesData total;
    for (const ResourceType type : kResourceTypes) total.set(type, saturatingMultiply(get(type), count));
    return total;
}

ResourcesData& ResourcesData::operator+=(const ResourcesData& other) {
    for (const ResourceType type : kResourceTypes) add(type, other.get(type));
    return *this;
}

ResourcesData& ResourcesData::operator-=(const ResourcesData& other) {
    for (const ResourceType type : kResourceTypes) subtract(type, other.get(type));
    return *this;
}

}  // namespace game
