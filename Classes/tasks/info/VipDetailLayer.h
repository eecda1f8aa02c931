#pragma once

#include "shell/kit/FramedScreen.h"
#include "shell/kit/UnfoldingList.h"

namespace game {

/// The player's way to the next VIP level, and what each level gives. The player's own unfolds by itself.
class VipDetailLayer final : public FramedScreen {
public:
    VipDetailLayer();

    void close() override;

private:
    void onAttached() override;
    void addProgress();
    void addRechargeButton();
    void initListView();
    void addLevel(int level);
    void addExpandContentView();

    ui::UnfoldingList* listView_ = nullptr;
};

}  // namespace game
