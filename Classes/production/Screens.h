#pragma once

#include <memory>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace game {
class Reply;
}

/// How other folders reach the production screens.
namespace game {

enum class ProductionQueueKind;

// Panes that fill the panel of another folder's screen. `line` is a biological factory's coordinate.

std::unique_ptr<engine::Node> createBreedingPane(engine::Size size, int line);
std::unique_ptr<engine::Node> createReformPane(engine::Size size);
std::unique_ptr<engine::Node> createResearchPane(engine::Size size);
std::unique_ptr<engine::Node> createPropsPane(engine::Size size);
std::unique_ptr<engine::Node> createQueuePane(engine::Size size, ProductionQueueKind kind, int line);
std::unique_ptr<engine::Node> createCurePane(engine::Size size);

// Each of these does nothing for a pane that is not open.

/// A building has a new level, and with it other times and locks.
void refreshProductionPanes();
/// An order was paid for or refunded.
void refreshProductionStocks();
/// The number of monsters or props that the player owns has changed.
void refreshOwnedCounts();
/// An order has joined or left a queue.
void refreshQueuePane();
void refreshResearchPane();
void refreshCurePane();

/// Answers the oldest cure still waiting: takes its price and heals, or shows the refusal. It comes by the reply's
/// name, so a reply that arrives after its screen has closed or the wait has timed out still counts.
void receiveCure(const Reply& reply);
/// At a new session.
void forgetAskedCures();

}  // namespace game
