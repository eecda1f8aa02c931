#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "shell/Prelude.h"

namespace game {

/// The parade ground of the base: a picture and a head count for each kind of monster that the player has at home.
class TroopCamp final : public Node {
public:
    /// One kind's place, hidden while there are none of it.
    struct Troop {
        int type;
        int level;
        Node* picture;
    };

    explicit TroopCamp(Size size);

    /// A kind of which the player's record has no entry stays as it is.
    void updateMonsterUI();
    const std::vector<Troop>& troops() const { return troops_; }

    /// Empty for an unknown type.
    static std::string getMonsterPicName(int type, int level);

private:
    std::vector<Troop> troops_;
};

}  // namespace game
