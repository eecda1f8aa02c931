/*
 * Hands each arrival to its own `deliver` or, while one is set, to the single interceptor that the
 * whole program shares.
 */
#include "engine/core/Arrivals.h"

namespace engine {
namespace {

std::function<void(Arrival)> activeInterceptor;

}  // namespace

void admit(Arrival arrival) {
    if (activeInterceptor) return activeInterceptor(std::move(arrival));
    arrival.deliver(std::move(arrival.text));
}

bool arrivalsIntercepted() {
    return static_cast<bool>(activeInterceptor);
}

void interceptArrivals(std::function<void(Arrival)> interceptor) {
    activeInterceptor = std::move(interceptor);
}

}  // namespace engine
