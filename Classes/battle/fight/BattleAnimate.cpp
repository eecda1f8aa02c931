/*
 * Plays one action of a battle on the field: the attacker's swing, then each hit with its number
 * and, where a target has died, its fall. Everything is scheduled at once in playAnimate with
 * delays counted from that call; no step waits for another. The looks and sounds come from a table
 * by monster type and level. The zombies must already hold their counts after the action, and must
 * outlive the effects, which refer to them.
 */
#include "battle/fight/BattleAnimate.h"

#include <algorithm>
#include <array>

#include "battle/Zombie.h"
#include "production/rules/MonsterType.h"
#include "shell/MusicManagement.h"
#include "shell/kit/Effects.h"
#include "shell/kit/Widgets.h"

namespace game {
namespace {

// Times are in seconds. For a single hit at 0.5, even the slower critical number is gone by 1.15,
// just inside the 1.2 of the action.
constexpr float kActionSeconds = 1.2f;
constexpr float kFirstHitSeconds = 0.5f;
constexpr float kSecondsBetweenHits = 0.2f;
constexpr float kDeathAfterHitSeconds = 0.2f;
constexpr float kFrameSeconds = 0.05f;
constexpr int kEffectZ = 10;
// One above the effects, so that the numbers are not covered by them.
constexpr int kDamageZ = 11;

struct Frames {
    std::string_view prefix;
    int first;
    int last;

    Action play() const { return GeneralMethod::createAnimate(prefix, first, last, kFrameSeconds); }
};

constexpr Frames kBeColdSteel{"BeColdSteel", 1, 11};
constexpr Frames kBeBullet{"BeBullet", 1, 11};
constexpr Frames kBeBlunt{"BeBlunt", 1, 10};
constexpr Frames kBeBite{"BeBite", 1, 8};
constexpr Frames kBomb{"Bomb", 1, 15};

/// What is drawn at the attacker.
struct AttackEffect {
    Frames frames;
    float delay;
    float scale;
    /// x points at the other army.
    Vec2 offset;
};

constexpr AttackEffect kCut{{"Cut", 0, 12}, 0.4f, 1.5f, {40, 100}};
// Differs from kCut in its scale alone.
constexpr AttackEffect kSmallCut{kCut.frames, kCut.delay, 0.7f, kCut.offset};
constexpr AttackEffect kBullet{{"Bullet", 1, 26}, 0.4f, 1.5f, {0, 30}};
constexpr AttackEffect kSmash{{"Smash", 1, 9}, 0.5f, 1.5f, {40, 0}};
constexpr AttackEffect kPliers{{"Pliers", 1, 7}, 0.5f, 1.5f, {30, 50}};
constexpr AttackEffect kShootOut{{"ShootOut", 1, 10}, 0.4f, 1.5f, {40, 70}};

struct Attack {
    std::string_view sound;
    /// Null for a monster that just bites.
    const AttackEffect* effect;
    Frames hit;
};

struct Race {
    std::string_view deathSound;
    /// By level.
    std::array<Attack, kMonsterLevelCount> attacks;
};

// The order matters: the first index is the monster type less one, the second the level less one.
// Type 2 at level 3 thus finds "xingxingAttack_1.wav" with kCut.
constexpr std::array<Race, kMonsterTypeCount> kRaces{{
    {"corpseDeath.wav",
     {{{"corpseAttack_1.mp3", &kSmallCut, kBeColdSteel},
       {"corpseAttack_2.wav", &kSmallCut, kBeColdSteel},
       {"corpseAttack_3.wav", &kCut, kBeColdSteel},
       {"corpseAttack_4.mp3", &kBullet, kBeBullet}}}},
    {"xingxingDeath.wav",
     {{{"xingxingAttack_3.wav", &kSmash, kBeBlunt},
       {"xingxingAttack_2.mp3", &kSmash, kBeBlunt},
       {"xingxingAttack_1.wav", &kCut, kBeColdSteel},
       {"xingxingAttack_3.wav", &kCut, kBeColdSteel}}}},
    {"wormDeath.wav",
     {{{"wormAttack.wav", &kSmash, kBeBlunt},
       {"wormAttack.wav", nullptr, kBeBite},
       {"wormAttack.wav", &kPliers, kBeColdSteel},
       {"wormAttack.wav", nullptr, kBeBite}}}},
    {"yizhongDeath.mp3",
     {{{"yizhongAttack.wav", nullptr, kBeBite},
       {"yizhongAttack.wav", &kCut, kBeColdSteel},
       {"yizhongAttack.wav", nullptr, kBeBite},
       {"yizhongAttack.wav", &kShootOut, kBeColdSteel}}}},
}};

// Only real monsters strike or are struck: a document with any other is never played.
const Race& raceOf(const Zombie& zombie) {
    // Types and levels count from 1. at() throws on an index out of range, so a type of 0 does not
    // read past the table.
    return kRaces.at(zombie.type() - 1);
}

const Attack& attackOf(const Zombie& zombie) {
    return raceOf(zombie).attacks.at(zombie.level() - 1);
}

bool isOwn(const Zombie& zombie) {
    return zombie.getAttackForce() == AttackForceEnum::Own;
}

/// How a damage number jumps out of its target, bounces, lingers and fades.
struct NumberMotion {
    float rise;
    float startScale;
    /// At the top of the jump, at the bottom of the bounce and at rest.
    std::array<float, 3> scales;
    float lingerSeconds;
    float fadeSeconds;
};

// A normal number keeps its size of 0.7 throughout. A critical one starts at 1, swells to 1.35,
// drops to 1.15 and settles at 1.25.
constexpr NumberMotion kNormalNumber{40, 0.7f, {0.7f, 0.7f, 0.7f}, 0.15f, 0.175f};
constexpr NumberMotion kCriticalNumber{50, 1, {1.35f, 1.15f, 1.25f}, 0.175f, 0.25f};

/// Any real fraction of a point counts as a whole one.
NodePtr damageNumber(double damage) {
    // Casting a double beyond the range of int64 is undefined, so the value is capped first. The
    // cast cuts off the fraction: 3.2 becomes 4.19999999 and shows 4, 3 stays 3, and 0 stays 0 and
    // shows the miss picture.
    constexpr double kMostShown = 1e18;
    const auto points = static_cast<std::int64_t>(std::min(damage + 0.99999999, kMostShown));
    if (points == 0) return ui::picture("miss.png");
    return ui::label(fmt::format("-{}", points), font(46).inFace("battleNumbers.fnt"));
}

}  // namespace

void BattleAnimate::playAnimate(Zombie* attacker, std::span<const ZombieHit> hits, std::function<void()> done) {
    const int count = static_cast<int>(hits.size());
    // Three hits take 1.2 + 2 * 0.2 = 1.6 seconds. With no hits the count of 0 gives 1.0, and done
    // is still called.
    field_.after(kActionSeconds + kSecondsBetweenHits * static_cast<float>(count - 1), std::move(done));
    // Without an attacker there is no swing or attack sound, but the hits are played all the same.
    if (attacker) {
        attacker->playAttackAnimate();
        addAttackEffect(*attacker);
    }
    for (int index = 0; index < count; ++index) beAttackedEffect(attacker, hits[index], index);
}

void BattleAnimate::addAttackEffect(const Zombie& attacker) {
    const Attack& attack = attackOf(attacker);
    // Played before the effect is tested, so that a biting monster is heard too.
    MusicManagement::getInstance().playerSound(attack.sound);
    if (!attack.effect) return;

    const AttackEffect& effect = *attack.effect;
    // The table's x is meant for the player's own side and changes sign for the other: 40 becomes
    // -40.
    const Vec2 offset{isOwn(attacker) ? effect.offset.x : -effect.offset.x, effect.offset.y};
    addEffect(attacker.position() + offset, effect.scale * scale_, isOwn(attacker))
        .run({act::delay(effect.delay), effect.frames.play(), act::remove()});
}

void BattleAnimate::beAttackedEffect(const Zombie* attacker, const ZombieHit& hit, int index) {
    // The hits land one after another: the third, index 2, at 0.5 + 0.4 = 0.9 seconds.
    const float delay = kFirstHitSeconds + kSecondsBetweenHits * static_cast<float>(index);
    // A hit without an attacker has no table entry to take its frames from, so it falls back on
    // kBeColdSteel.
    const Frames& frames = attacker ? attackOf(*attacker).hit : kBeColdSteel;
    // The hit is copied into the callback, because the span need not exist any more when the delay
    // is over.
    addEffect(hit.target.position() + Vec2{0, 50}, 1.5f, isOwn(hit.target))
        .run({act::delay(delay), act::call([this, hit] { addDamageLabel(hit); }), frames.play(), act::remove()});
    // The count is read now and not when the hit lands, so the losses must be booked before the
    // animation starts.
    if (hit.target.count() < 1) addDeathEffect(hit.target, delay + kDeathAfterHitSeconds);
}

void BattleAnimate::addDeathEffect(Zombie& target, float delay) {
    // The zombie is hidden, not removed, just as the bomb starts.
    const auto fall = [&target] {
        target.setVisible(false);
        MusicManagement::getInstance().playerSound(raceOf(target).deathSound);
    };
    addEffect(target.position() + Vec2{0, 70}, 1.66f, false)
        .run({act::delay(delay), act::call(fall), kBomb.play(), act::remove()});
}

void BattleAnimate::addDamageLabel(const ZombieHit& hit) {
    Zombie& target = hit.target;
    target.playBeatenAnimate();

    // Whatever is not critical, a miss included, moves like a normal number.
    const NumberMotion& motion = hit.outcome == HitOutcome::Critical ? kCriticalNumber : kNormalNumber;
    const Vec2 start = target.position() + Vec2{0, 70};
    // Positions are reckoned from the start, so the moves do not add up. A normal number goes to
    // 50, back to 30, rests at 40 and drifts to 70 as it fades.
    const auto moveTo = [&](float seconds, float overshoot) {
        return act::moveTo(seconds, start + Vec2{0, motion.rise + overshoot});
    };
    field_.add(damageNumber(hit.damage), atPoint(start).scaled(motion.startScale).z(kDamageZ).named("damage"))
        .run({act::together({moveTo(0.125f, 10), act::scaleTo(0.125f, motion.scales[0])}),
              act::together({moveTo(0.05f, -10), act::scaleTo(0.05f, motion.scales[1])}),
              act::together({moveTo(0.05f, 0), act::scaleTo(0.05f, motion.scales[2])}),
              act::call([&target] { target.setRemainNumber(target.count()); }), act::delay(motion.lingerSeconds),
              act::together({moveTo(motion.fadeSeconds, 30), act::fadeOut(motion.fadeSeconds)}), act::remove()});
}

Node& BattleAnimate::addEffect(Vec2 position, float scale, bool mirrored) {
    // The sprite has no picture until its frames play. Callers end their sequence with
    // act::remove(), without which it would stay on the field.
    Node& effect = field_.add(std::make_unique<Sprite>(), atPoint(position).scaled(scale).z(kEffectZ));
    effect.setMirrored(mirrored);
    return effect;
}

}  // namespace game
