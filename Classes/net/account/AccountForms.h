#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/widgets/EditBox.h"
#include "net/GeneralUpdate.h"
#include "shell/kit/FramedScreen.h"

/// What the screens that deal with accounts and passwords share.
namespace game {

/// The longest texts that the account boxes take, in characters: an address as long as mail allows, a password longer
/// than anyone types, and a mailed code.
inline constexpr int kLongestAddress = 254;
inline constexpr int kLongestPassword = 64;
inline constexpr int kLongestCode = 8;

inline constexpr std::size_t kShortestPassword = 6;

/// Whether an e-mail address stands anywhere in the text.
bool holdsEmailAddress(const std::string& text);

/// The last successful login. The password is kept in the protected store, never among the settings.
namespace lastLogin {
std::string name();
std::string password();
std::string serverId();
void setName(const std::string& name);
void setPassword(const std::string& password);
void setServerId(const std::string& id);
}  // namespace lastLogin

/// One test of what was typed, and the text key of the complaint.
struct InputCheck {
    bool failed;
    std::string_view complaint;
};

/// True when nothing failed; else the first failure is shown in an alert.
bool passes(std::initializer_list<InputCheck> checks, std::string_view titleKey = "M_ts");

/// Whether a nickname may be asked for (net/rules/Nicknames.h); if not, an alert says why.
bool isAcceptableName(const std::string& name);

/// Posts an account form behind the waiting view. The view is taken down when the reply comes, and `onReply` runs if
/// the reply is readable and the owner still there; an unreadable one shows the network error.
void postAccountForm(const Owner& owner, const AccountForm& form, std::function<void(const Json& reply)> onReply);

/// A full screen with a column of labelled fields and one button below them.
class AccountFormScreen : public FramedScreen {
protected:
    enum class Field { Text, Password, Number };

    explicit AccountFormScreen(std::string title);

    /// Takes the notes, the fields and the button away, for another step.
    void clearForm();
    void addNote(std::string text);
    EditBox& addField(std::string caption, std::string name, Field kind);
    ui::Button& addSubmitButton(std::string caption, std::function<void()> onSubmit);

private:
    ui::Stack* form_ = nullptr;
    std::vector<EditBox*> fields_;
};

}  // namespace game
