#pragma once

#include <array>
#include <cstdint>

#include "base/rules/ResourceType.h"

namespace game {

/// An amount of each of the five resources: a stock, a capacity or a cost. The cost of a building level also carries
/// its time and its two kind-specific properties.
///
/// Amounts may be negative. Arithmetic saturates at the 64-bit limits; a type that names no resource reads as 0 and
/// ignores writes.
class ResourcesData {
public:
    constexpr ResourcesData() = default;
    constexpr ResourcesData(std::int64_t iron, std::int64_t oil, std::int64_t crystal, std::int64_t virus = 0,
                            std::int64_t infect = 0)
        : amounts_{iron, oil, crystal, virus, infect} {}

    std::int64_t get(ResourceType type) const;
    void set(ResourceType type, std::int64_t amount);
    void add(ResourceType type, std::int64_t amount);
    void subtract(ResourceType type, std::int64_t amount);

    std::int64_t getIron() const { return get(ResourceType::Iron); }
    std::int64_t getOil() const { return get(ResourceType::Oil); }
    std::int64_t getCrystal() const { return get(ResourceType::Crystal); }
    std::int64_t getVirus() const { return get(ResourceType::Virus); }
    std::int64_t getInfect() const { return get(ResourceType::Infect); }
    void setIron(std::int64_t amount) { set(ResourceType::Iron, amount); }
    void setOil(std::int64_t amount) { set(ResourceType::Oil, amount); }
    void setCrystal(std::int64_t amount) { set(ResourceType::Crystal, amount); }
    void setVirus(std::int64_t amount) { set(ResourceType::Virus, amount); }
    void setInfect(std::int64_t amount) { set(ResourceType::Infect, amount); }

    int getUpdateNextTime() const { return updateNextTime_; }
    void setUpdateNextTime(int seconds) { updateNextTime_ = seconds; }
    double getPropertyA() const { return propertyA_; }
    void setPropertyA(double value) { propertyA_ = value; }
    double getPropertyB() const { return propertyB_; }
    void setPropertyB(double value) { propertyB_ = value; }

    /// Whether `stock` pays this building cost; buildings cost only iron, oil and crystal.
    bool checkDataFulled(const ResourcesData& stock) const;
    /// Whether this stock holds at least `cost` of every resource that `cost` asks for.
    bool covers(const ResourcesData& cost) const;
    /// How many times this stock pays `cost`, from 0 to `limit`. A resource that costs nothing sets no limit.
    int timesCovered(const ResourcesData& cost, int limit) const;

    /// The amounts of `count` such costs.
    ResourcesData operator*(int count) const;
    ResourcesData& operator+=(const ResourcesData& other);
    ResourcesData& operator-=(const ResourcesData& other);
    bool operator==(const ResourcesData&) const = default;

private:
    int updateNextTime_ = 0;
    std::array<std::int64_t, kResourceTypes.size()> amounts_{};
    double propertyA_ = 0;
    double propertyB_ = 0;
};

}  // namespace game
