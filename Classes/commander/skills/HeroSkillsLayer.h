#pragma once

#include <vector>

#include "shell/kit/Buttons.h"
#include "shell/kit/Layer.h"

namespace game {

struct SkillsData;

/// The commander screen's skills tab: raises a skill for honour badges, and resets them all for gems.
class HeroSkillsLayer final : public Layer {
public:
    explicit HeroSkillsLayer(Size size);

    /// What a skill does at a level; empty for an unknown type.
    static std::string getSkillDes(int level, int type);

private:
    struct Row {
        int type;
        Label* level;
        Label* description;
        ui::Button* upgrade;
    };

    void initScrollView(float bottom);
    NodePtr createSkillSpr(const SkillsData& skill);
    void updateLevelLabel();

    void upgradeItemCallback(int type);
    void socketRequestCompleted(const Reply& reply, int type);
    void resetDefineItemCallback();
    void resetRequestCompleted(const Reply& reply);
    void buyItemCallback();

    Label* badges_;
    std::vector<Row> rows_;
};

}  // namespace game
