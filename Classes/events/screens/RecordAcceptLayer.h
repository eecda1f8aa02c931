#pragma once

#include "shell/kit/Popup.h"

namespace game {

/// When which reward of the breeding event was claimed, as the model has it now. A record that cannot be read shows
/// only its time.
class RecordAcceptLayer final : public Popup {
public:
    RecordAcceptLayer();
};

}  // namespace game
