#pragma once

#include "shell/kit/Layer.h"

namespace engine {
class Label;
class ListView;
}  // namespace engine

namespace game {

/// The daily sign-in: the calendar of the streak, and under it the prizes for the total of days. Missed days are made
/// up for gems, or the streak starts over. A new day moves the sign button on.
class SignInPage final : public Layer {
public:
    explicit SignInPage(Size size);

private:
    void initScrollViewCell();
    NodePtr createPrizeSpr(int day);
    void updateItemMark();

    void checkItemCallback();
    void retroactiveItemCallback();
    void sign(bool makeUp);
    void receiveItemCallback(int days);

    Node& band_;
    Label* total_;
    ListView* calendar_;
};

}  // namespace game
