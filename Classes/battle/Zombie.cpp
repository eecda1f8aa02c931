/*
 * Shows a stack of monsters as a skeleton that idles, plays a single move on request and idles
 * again. The constructor picks files and scale from `kRaces`, builds the number plate and starts
 * the idle loop. The plate begins as a child of the figure, and `raiseNumber` can rebuild it
 * beside the figure, where its visibility has to be copied over every frame. The stored count and
 * the displayed number are separate, so a blow can be counted before it is seen.
 */
#include "battle/Zombie.h"

#include <array>
#include <string>

#include "engine/scene/Pictures.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "production/rules/MonsterType.h"

namespace game {
namespace {

// One row per monster type and one scale per level, both counted from 1 outside the table: type 3,
// level 4 has scale 0.2853.
struct Race {
    std::string_view fileStem;
    std::array<float, kMonsterLevelCount> scales;
};

constexpr std::array<Race, kMonsterTypeCount> kRaces{{
    {"jiangshi0", {0.1796f, 0.1815f, 0.1809f, 0.1811f}},
    {"xingxing0", {0.2829f, 0.2823f, 0.2752f, 0.2663f}},
    {"ruchong0", {0.171f, 0.1532f, 0.2736f, 0.2853f}},
    {"yizhong0", {0.2933f, 0.3094f, 0.2931f, 0.3785f}},
}};

constexpr std::string_view kIdle = "daiji";
constexpr std::string_view kAttack = "gongji";
constexpr std::string_view kBeaten = "aida";
constexpr float kIdleSpeed = 0.6f;
constexpr float kMixFromIdle = 0.2f;
constexpr float kMixToIdle = 0.4f;

constexpr std::string_view kOwnPlate = "szbg.png";
constexpr std::string_view kEnemyPlate = "szbg_r.png";

std::string skeletonFile(int type, int level, std::string_view extension) {
    // What is no monster borrows the files of type 1, level 1, so that the base class has
    // something to load; the constructor then hides the figure. Type 1, level 2 gives
    // "jiangshi02.json".
    if (!isMonster(type, level)) type = level = 1;
    return fmt::format("{}{}{}", kRaces[type - 1].fileStem, level, extension);
}

}  // namespace

Zombie::Zombie(int type, int level, AttackForceEnum force)
    : Skeleton(skeletonFile(type, level, ".json"), skeletonFile(type, level, ".atlas"), getScaleInBattle(type, level)),
      type_(type),
      level_(level),
      force_(force) {
    const bool own = force == AttackForceEnum::Own;
    // Creates `number_`, so it has to come before the number is mirrored.
    addPlate(*this, at(0.5f, 0, Anchor::Top));
    // The figures are drawn facing left. The number is turned a second time, to stay readable.
    setMirrored(own);
    number_->setMirrored(own);

    // Set before the first `play`, so that the opening idle loop is slowed as well. Other moves
    // run at speed 1.
    onStart = [this](const std::string& animation) { setAnimationSpeed(animation == kIdle ? kIdleSpeed : 1); };
    for (const auto move : {kAttack, kBeaten}) {
        setMix(kIdle, move, kMixFromIdle);
        setMix(move, kIdle, kMixToIdle);
    }
    play(kIdle, true);
    setVisible(isMonster(type, level));
}

std::unique_ptr<Zombie> Zombie::create(int type, int level, AttackForceEnum force) {
    return std::make_unique<Zombie>(type, level, force);
}

float Zombie::getScaleInBattle(int type, int level) {
    return isMonster(type, level) ? kRaces[type - 1].scales[level - 1] : 1;
}

void Zombie::addPlate(Node& holder, const Placement& placement) {
    const std::string_view picture = force_ == AttackForceEnum::Own ? kOwnPlate : kEnemyPlate;
    plate_ = &holder.add(std::make_unique<NineSlice>(picture), placement.named("num_spr"));
    number_ = &plate_->add(std::make_unique<Label>("0", font(16)), centered().named("num_label"));
}

void Zombie::raiseNumber(int zOrder) {
    plate_->remove();
    // The stack's position and scale are copied once, so a stack that moves later leaves its plate
    // behind. Outside the mirrored figure, the number needs no second turn.
    addPlate(*parent(), atPoint(position(), Anchor::Top).scaled(scale().x).z(zOrder));
    // The new label starts at "0", so the count has to be written again.
    setRemainNumber(count_);
    const auto follow = [this](float) { plate_->setVisible(numberShown_ && isVisible()); };
    // Applies the visibility at once instead of waiting for the next frame.
    follow(0);
    everyFrame(follow);
}

void Zombie::setRemainNumber(int number) {
    number_->setText(std::to_string(number));
    // Measured after the text is set, so the plate fits the new digits: a label 30 wide and 20
    // high gets a plate 22 high, and 30 plus 0.7 of the picture's width wide. Both sides use the
    // own plate's picture as the measure.
    plate_->setSize({number_->width() + 0.7f * pictures::sizeOf(kOwnPlate).width, 1.1f * number_->height()});
    number_->place(centered());
}

void Zombie::setNumberVisiable(bool visible) {
    // Remembered because the check in `raiseNumber` would otherwise show the plate again on the
    // next frame.
    numberShown_ = visible;
    plate_->setVisible(visible);
}

void Zombie::playAttackAnimate() {
    playOnce(kAttack);
}

void Zombie::playBeatenAnimate() {
    playOnce(kBeaten);
}

void Zombie::playOnce(std::string_view animation) {
    play(animation);
    // Queued behind the move, so idling resumes when the move has ended.
    queue(kIdle, true);
}

}  // namespace game
