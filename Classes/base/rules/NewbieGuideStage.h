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

/// One of the three stages that each build a factory in the resource field.
constexpr bool isFactoryStage(NewbieGuideStage stage) {
    return stage >= NewbieGuideStage::IronFac && stage <= NewbieGuideStage::CrystalFac;
}

/// Which of those three it is, from 0.
constexpr int factoryIndex(NewbieGuideStage stage) {
    return static_cast<int>(stage) - static_cast<int>(NewbieGuideStage::IronFac);
}

constexpr NewbieGuideStage nextStage(NewbieGuideStage stage) {
    return isGuideRunning(stage) ? static_cast<NewbieGuideStage>(static_cast<int>(stage) + 1) : stage;
}

}  // namespace game
