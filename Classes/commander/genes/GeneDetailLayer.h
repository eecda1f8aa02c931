#pragma once

#include "commander/rules/Genes.h"
#include "shell/kit/Popup.h"

namespace game {

/// One gene or one stack of chips, and what can be done with it. It equips, unloads and composes by itself, and opens
/// the screens that do the rest.
class GeneDetailLayer final : public Popup {
public:
    explicit GeneDetailLayer(const GeneStruct& gene);
    explicit GeneDetailLayer(const GeneChipStruct& chip);

private:
    GeneDetailLayer(std::string title, std::string_view picture, std::string name, int quality);

    ui::Button& addAction(std::string picture, std::string_view key, std::string name, std::function<void()> action);
    void showGene();

    void equip();
    void equipSocketRequestCompleted(const Reply& reply, int oldBattlePower);
    void breakDown();
    void syntSocketRequestCompleted(const Reply& reply);

    /// Id -1 for chips.
    GeneStruct gene_;
    Node* details_;
    ui::Stack* actions_;
};

}  // namespace game
