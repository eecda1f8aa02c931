#pragma once

namespace game {

/// How far the guide for new players has come.
enum class NewbieGuideStage {
    Prologue = 0,
    LifePro,  ///< Upgrade the biological factory.
    Monster,
    Pve,
    IronFac,
    OilFac,
    CrystalFac,
    Mission,
    Last,  ///< Command level, a skill and a boost item.
    Finished,
    Unknown,  ///< No role has arrived yet.
};

constexpr bool isGuideRunning(NewbieGuideStage stage) {
    return stage < NewbieGuideStage::Finished;
}

}  // namespace game
