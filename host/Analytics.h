#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// What players do, for the people who balance the game. By default the latest records are kept in memory and nothing
/// is sent anywhere. Main thread only.
namespace host::analytics {

struct Record {
    std::string event;
    engine::Json details;
};

enum class Gender { Male = 1, Female = 2 };

/// One player's profile. A default account belongs to nobody and reports nothing.
class Account {
public:
    Account() = default;
    static Account open(std::string_view id);

    explicit operator bool() const { return !id_.empty(); }

    void setName(std::string_view name) const;
    void setType(int type) const;
    void setLevel(int level) const;
    void setGameServer(std::string_view server) const;
    void setGender(Gender gender) const;

private:
    void set(std::string_view property, engine::Json value) const;

    std::string id_;
};

/// Premium currency given to the player.
void onReward(std::int64_t amount, std::string_view reason);
/// Premium currency spent on `count` of an item.
void onPurchase(std::string_view item, std::int64_t count, std::int64_t price);
void onUse(std::string_view item, std::int64_t count);

void onStageBegin(std::string_view stage);
void onStageCompleted(std::string_view stage);
void onStageFailed(std::string_view stage, std::string_view reason);

/// The latest records, oldest first.
const std::deque<Record>& records();
/// Hands every later record to an analytics service as well.
void setSink(std::function<void(const Record&)> sink);

}  // namespace host::analytics
