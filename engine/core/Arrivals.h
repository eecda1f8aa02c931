#pragma once

#include <functional>
#include <string>

/// The gate through which whatever a server has sent enters the game, so that a test can stand in it. Main thread only.
namespace engine {

struct Arrival {
    /// A socket message's key, or the address of a web request.
    std::string source;
    std::string text;
    /// Hands a text to whoever was waiting when this arrived.
    std::function<void(std::string text)> deliver;
};

/// Delivers the arrival, unless there is an interceptor.
void admit(Arrival arrival);

/// Whether a test stands in the gate, so that arrivals must pass through `admit` as texts.
bool arrivalsIntercepted();

/// Gives every arrival to a test, to deliver when, as and as often as it likes. An empty interceptor ends that.
void interceptArrivals(std::function<void(Arrival)> interceptor);

}  // namespace engine
