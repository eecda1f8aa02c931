#pragma once

#include "events/screens/EventScreen.h"

namespace game {

/// The lucky-draw event: ten prizes in a ring, a single draw that is free once a day, and a ten-fold draw. The prize of
/// a single draw is credited when the highlight has stopped on it, or at once when it is not on the ring.
class ActAwardRandom final : public EventScreen {
public:
    static ActAwardRandom* getInstance() { return Live<ActAwardRandom>::get(); }

    ActAwardRandom();

private:
    void addRing();
    ui::Button& addDrawButton(int column, int price, Color priceColor, std::function<void()> onClick);
    void updateDrawUI();

    static void drawOneTimesCall();
    static void drawOneTimesComplete(const Reply& reply);
    void drawingUpdate(int target);

    Live<ActAwardRandom> live_{this};
    std::vector<Node*> cells_;
    Node* highlight_ = nullptr;
    ui::Button* drawOne_ = nullptr;
    int currentCell_ = 0;
};

}  // namespace game
