#pragma once

#include "events/screens/EventScreen.h"

namespace game {

struct BreedingGoal;

/// The breeding event: eight goals with their progress and rewards, the rules, the record of what was claimed and a
/// short cut to a biological factory.
class ActCreateMonsterLayer final : public EventScreen {
public:
    ActCreateMonsterLayer();

private:
    static NodePtr createScrollViewCell(BreedingGoal goal);

    void recordItemCallback();
    void reuqestRecordData(const Reply& reply);
    void createItemCallback();
};

}  // namespace game
