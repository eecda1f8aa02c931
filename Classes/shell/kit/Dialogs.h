#pragma once

#include <functional>
#include <string>

#include "shell/kit/Palette.h"

/// One-line ways of telling or asking the player something, over whatever is on screen.
namespace game {

class AlertBox;
class Reply;

/// A short text that pops up in the middle of the screen and floats away.
void toast(std::string text);
/// A notice under the usual title, with one button.
AlertBox& alert(std::string text, int zOrder = z::kAlert);
/// A question under the usual title. The answer can come at any time: a screen asks with `Layer::confirm` instead, so
/// that `onYes` lapses with it.
AlertBox& confirm(std::string text, std::function<void()> onYes, int zOrder = z::kAlert);

/// How a refusal is worded: the code in the text of `key`, which holds it as `[code]`. The English texts keep the
/// spellings that the screens have always shown, which differ from screen to screen.
struct ErrorWording {
    std::string_view key = "L_cwdmc";
    /// A text key; empty for no title.
    std::string_view titleKey = "M_ts";
};
/// "ErrorCode:7".
inline constexpr ErrorWording kErrorCodeColon{"L_cwdmcn"};
/// "ErrorCode7".
inline constexpr ErrorWording kErrorCodeBare{"L_cwdmcb"};
/// "ErrorCode::7", without a title.
inline constexpr ErrorWording kErrorCodeUntitled{"L_cwdmcd", ""};
/// "ErrorCode 7" under "Error".
inline constexpr ErrorWording kErrorCodeSpaced{"L_cwdmcs", "L_cw"};
/// The text of "L_cwdm" followed by the code.
inline constexpr ErrorWording kErrorCodeLocal{"L_cwdmcl"};

void alertErrorCode(int code, const ErrorWording& wording = {});

/// Which codes mean success. It varies by request.
enum class Success { MinusOne, Negative, NotPositive };

/// False for a reply that is unreadable or has no code.
bool isSuccess(const Reply& reply, Success rule = Success::MinusOne);
/// The first line of most reply handlers: true on success, else a refusal's code is shown. An unreadable reply shows
/// nothing.
bool accepted(const Reply& reply, Success rule = Success::MinusOne, const ErrorWording& wording = {});

void openGemsShop(int zOrder = z::kAlert);

namespace GeneralMethod {

/// True when the player has the gems; else says how many are missing and offers the gems shop.
bool checkGoldNumber(int needed);

}  // namespace GeneralMethod
}  // namespace game
