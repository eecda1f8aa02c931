/*
 * Works off orders one at a time: only the front one has a timer, and taking it out starts the
 * next.
 */
#include "sandbox/production/OrderQueue.h"

#include <algorithm>

namespace sandbox {

const Order* OrderQueue::find(int id) const {
    const auto found = std::ranges::find(orders_, id, &Order::id);
    return found == orders_.end() ? nullptr : &*found;
}

// With 30 seconds left on the first order and 60 and 90 for those behind it, the third ends in
// 180.
int OrderQueue::secondsUntil(const Order& order) const {
    int seconds = 0;
    for (const Order& ahead : orders_) {
        seconds += secondsLeft(ahead);
        if (&ahead == &order) break;
    }
    return seconds;
}

void OrderQueue::push(World& world, Order order) {
    orders_.push_back(std::move(order));
    if (orders_.size() == 1) startFirst(world);
}

Order OrderQueue::take(World& world, int id) {
    const auto found = std::ranges::find(orders_, id, &Order::id);
    // Asked before the erase, since it compares the order's address with the front.
    const bool wasRunning = isRunning(*found);
    Order order = std::move(*found);
    orders_.erase(found);
    if (wasRunning) startFirst(world);
    return order;
}

void OrderQueue::startFirst(World& world) {
    running_.cancel();
    if (orders_.empty()) return;
    // `take` has already started the next order when this one delivers.
    running_ = world.after(orders_.front().seconds, [this, &world] { take(world, orders_.front().id).deliver(); });
}

}  // namespace sandbox
