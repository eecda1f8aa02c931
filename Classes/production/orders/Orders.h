#pragma once

/// Placing orders. A full queue is refused with an alert, and nothing is sent. Nothing is paid before the server has
/// accepted the order; then it is paid for and its countdown starts, whichever screens are open by that time.
namespace game {

enum class ResearchType;
struct EffectStruct;
struct MonsterConfigStuct;
struct MonsterReformStruct;

void orderMonsters(const MonsterConfigStuct& monster, int line, int number);
void orderReform(const MonsterReformStruct& reform, int number);
void orderProps(const EffectStruct& recipe, int number);
/// Orders the level after `level`. False when nothing was sent.
bool orderResearch(ResearchType type, int level);

}  // namespace game
