#pragma once

#include "events/screens/EventScreen.h"

namespace game {

/// The gem wish: gems are offered, and more come back. The connection has settled a wish before this screen hears of
/// it.
class ActWishingLayer final : public EventScreen {
public:
    ActWishingLayer();

private:
    void updateReceiveUI();
    void showGain(int gain);

    void wishGemBtn();
    void ReceiveWishData(const Reply& reply);
    void ReceiveWishRecordData(const Reply& reply);

    /// Holds the terms of the next wish.
    Node& terms_;
    Node* wish_;
};

}  // namespace game
