#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "sandbox/Player.h"
#include "shell/rules/Countdowns.h"

namespace sandbox {

/// Something that was paid for and takes time.
struct Order {
    int id = 0;
    int seconds = 0;
    /// What the client is told that it is, after a login.
    std::vector<int> description;
    std::function<void()> deliver;
    /// Gives the price back, and returns the members of the reply that say so.
    std::function<Json()> refund;
};

/// Orders that are worked off one after another.
class OrderQueue {
public:
    OrderQueue() = default;
    OrderQueue(const OrderQueue&) = delete;
    OrderQueue& operator=(const OrderQueue&) = delete;

    const std::deque<Order>& orders() const { return orders_; }
    /// Null when there is none.
    const Order* find(int id) const;
    bool isRunning(const Order& order) const { return &order == &orders_.front(); }
    /// The order's own seconds, and with `secondsUntil` those of the orders ahead of it too.
    int secondsLeft(const Order& order) const { return isRunning(order) ? running_.remaining() : order.seconds; }
    int secondsUntil(const Order& order) const;

    /// The end of the running order.
    const Timer& timer() const { return running_; }

    void push(World& world, Order order);
    /// Takes out an order that is in the queue, which then moves up.
    Order take(World& world, int id);

private:
    void startFirst(World& world);

    std::deque<Order> orders_;
    Timer running_;
};

/// `player.state<Queues>()`.
struct Queues {
    std::array<OrderQueue, kProductionLines> breeding;
    OrderQueue reform;
    OrderQueue props;
    /// A research's id is its type.
    OrderQueue research;
    int lastId = 0;
};

}  // namespace sandbox
