#pragma once

#include "commander/rules/Genes.h"
#include "shell/kit/Popup.h"

namespace game {

class GeneReformLayer;

/// Improves one gene. Its first tab strengthens it: infect for a chance of one more level, which protection raises and
/// which is paid whatever the outcome. Its second tab is a `GeneReformLayer`.
class GeneStrengthenLayer final : public Popup {
public:
    enum class Tab { Strengthen, Alter };

    /// `onChanged` runs after each attempt on either tab.
    GeneStrengthenLayer(GeneStruct gene, Tab tab, std::function<void()> onChanged);

private:
    void initUI();
    void addChance();
    void addProtection();
    void showChance();
    void geneChanged();

    void strengthenItemCallback();
    void geneStrengthenRequestCompleted(const Reply& reply);

    GeneStruct gene_;
    std::function<void()> onChanged_;
    GeneConfig upgrade_;
    int protectNum_ = 0;
    Node* content_;
    GeneReformLayer* reform_;
    ui::Stack* chanceLine_ = nullptr;
    Label* chance_ = nullptr;
};

}  // namespace game
