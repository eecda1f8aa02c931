#pragma once

#include <memory>

#include "battle/rules/BattleUnit.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/Prelude.h"

namespace engine {
class Label;
}

namespace game {

/// A stack of monsters on screen: an animated figure over a plate that shows its count. Own stacks face right.
///
/// It only shows a stack; `BattleUnit` fights and `MonsterStats` rates one. What is no monster is invisible.
class Zombie final : public Skeleton {
public:
    Zombie(int type, int level, AttackForceEnum force);
    static std::unique_ptr<Zombie> create(int type, int level, AttackForceEnum force);

    /// The scale that brings a monster's skeleton to its size in a fight; 1 for what is no monster.
    static float getScaleInBattle(int type, int level);

    int type() const { return type_; }
    int level() const { return level_; }
    AttackForceEnum getAttackForce() const { return force_; }

    /// The monsters left. The plate follows only on `setRemainNumber`, when the blow is seen to land.
    int count() const { return count_; }
    void setCount(int count) { count_ = count; }
    void setRemainNumber(int number);
    /// Hidden, the plate stays hidden whether or not the stack shows.
    void setNumberVisiable(bool visible);
    /// Moves the plate into the parent of a stack that has taken its place, where nearer stacks do not hide it. From
    /// then on it shows whenever the stack does.
    void raiseNumber(int zOrder);

    /// Each plays once, then returns to idling.
    void playAttackAnimate();
    void playBeatenAnimate();

private:
    void addPlate(Node& holder, const Placement& placement);
    void playOnce(std::string_view animation);

    int type_;
    int level_;
    AttackForceEnum force_;
    int count_ = 0;
    Node* plate_ = nullptr;
    bool numberShown_ = true;
    Label* number_ = nullptr;
};

}  // namespace game
