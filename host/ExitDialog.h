#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace host {

/// The desktop's question whether to leave, drawn over the scene: a system's own message box may lack the fonts for the
/// player's language, or not exist at all. It needs no assets. The back key cancels it.
class ExitDialog final : public engine::ColorBox {
public:
    /// Puts the question in the application's own look instead; it then leaves on a yes by `Director::quit`.
    using Asker = std::function<void(std::string question, std::string confirm, std::string cancel)>;
    static void setAsker(Asker asker);

    static void open(std::string_view question, std::string_view confirm, std::string_view cancel);

    ExitDialog(std::string_view question, std::string_view confirm, std::string_view cancel);
};

}  // namespace host
