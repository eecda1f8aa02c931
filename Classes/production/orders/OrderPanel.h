#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/rules/ResourcesData.h"
#include "shell/kit/Icons.h"
#include "shell/kit/QuantitySlider.h"

namespace game {

/// The panel in which the player chooses how many pieces to order: what they cost against what is in stock, the
/// slider, the time, and the button, named "order", that places the order. It never talks to the server, so it may
/// vanish at any moment. Derived panels add what the product is.
class OrderPanel : public Node {
public:
    struct Ingredient {
        std::string icon;
        std::string name;
        std::int64_t perPiece = 0;
        std::function<std::int64_t()> stock;
    };

    struct Offer {
        std::vector<Ingredient> ingredients;
        int secondsPerPiece = 0;
        /// How many pieces the player can pay for now.
        std::function<int()> affordable;
        /// What the slider shows when that is none.
        int numberWhenBroke = 1;
        std::string buttonText;
        std::function<void(int number)> placeOrder;
        /// Whether a line above the slider says what sets its top, when that is the scarcest ingredient or the most
        /// of one order.
        bool explainsLimit = false;
    };

    /// Reads the stocks again, and chooses as many as they pay for.
    void updateHeroData();

protected:
    /// The cost table hangs from the top edge of `table`. The slider starts at the most that can be paid for.
    OrderPanel(Size size, Offer offer, Rect table);

    static Ingredient resource(ResourceType type, std::string_view nameKey, std::int64_t perPiece);
    void choose(int number) { slider_->setValue(number); }

private:
    void updateLabelShow();
    /// Why the slider goes no higher than `most`.
    std::string limitText(int most) const;

    Offer offer_;
    std::vector<ui::HaveNeedRow*> costRows_;
    ui::QuantitySlider* slider_;
    ui::Button* orderButton_;
    Weak<Node> limit_;
    Weak<Node> time_;
};

}  // namespace game
