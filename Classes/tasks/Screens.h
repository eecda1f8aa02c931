#pragma once

#include <memory>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// How the rest of the game reaches the tasks, the items, the boosts, the lucky draw and the help.
namespace game {

enum class GainType;
struct NormalTasksStruct;

void openTasks();
/// Opens the place where a plan task is fulfilled, explains the task there, and closes the tasks screen if it is open.
void gotoFulfilTaskLayer(const NormalTasksStruct& task);

void openBackpack(int zOrder);
/// On the tab of a `GoodsType`.
void openItemShop(int zOrder, int goodsType = 1);

void openBoosts();
/// The items that the warehouse offers for the resource that `kind` boosts.
std::unique_ptr<engine::Node> createWarehouseGoodsPanel(GainType kind, engine::Size size);

void openLuckyDraw(int zOrder);
void openSuperDraw(int zOrder);
void openVipPrivileges();
void openHelp();

}  // namespace game
