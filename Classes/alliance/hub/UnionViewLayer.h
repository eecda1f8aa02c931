#pragma once

#include "alliance/rules/UnionRecords.h"
#include "shell/kit/Popup.h"

namespace game {

/// One alliance of the list. A player who has none may apply, if it has room and they meet its requirement. Any reply
/// to the application closes the popup; the admission itself is a push.
class UnionViewLayer final : public Popup {
public:
    explicit UnionViewLayer(UnionStruct alliance);

private:
    void initDetailUI(bool qualified);
    void joinItemCallback();
    void joinSocketRequested(const Reply& reply);

    UnionStruct alliance_;
};

}  // namespace game
