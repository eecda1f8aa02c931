#pragma once

#include "alliance/UnionScreen.h"
#include "engine/widgets/ListView.h"

namespace game {

/// The chapters of the alliance dungeon, and today's attacks. The stages are downloaded once, and a chapter's enemies
/// before its map first opens; a download that fails shows nothing.
class UnionPveLayer final : public UnionScreen {
public:
    UnionPveLayer();

private:
    void pveDataSocketRequested(const Reply& reply);
    void updatePersonalAtkTimes();
    /// Rebuilds the chapters, once there are any.
    void updateUnionAtkTimes();
    void initScrollViewCell();
    NodePtr createSectionSpr(int chapter);
    void checkItemCallback(int chapter);
    void openChapter(int chapter);

    Label* times_;
    ListView* list_;
};

}  // namespace game
