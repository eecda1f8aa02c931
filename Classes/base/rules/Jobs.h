#pragma once

namespace game {

/// The kind of countdown that a request to cancel, or to finish at once, is about.
enum class CreateJobType { Building = 1, Prop = 2, Research = 3, MonsterCreation = 4, MonsterReform = 5 };

/// One gem for every started minute.
constexpr int finishNowPrice(int remainingSeconds) {
    return remainingSeconds > 0 ? (remainingSeconds - 1) / 60 + 1 : 0;
}

}  // namespace game
