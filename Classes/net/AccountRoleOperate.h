#pragma once

#include <optional>
#include <string>

#include "shell/Prelude.h"

/// Reads the two web replies of a login, and shows their errors. A null document stands for no usable reply.
namespace game::AccountRoleOperate {

struct RoleAddress {
    std::string heroId;
    /// The server that holds the role.
    std::string serverId;
};

/// The role that the account plays, whose server becomes `ServerInfo::getLast_Login`. Empty when the login failed or
/// the reply names no role.
std::optional<RoleAddress> resolve_account_completed_data(const Json& document);

/// Fills the player record and the models that the first screen needs; a missing member reads as 0 or empty. False,
/// with nothing changed, when the reply carries no role.
bool resolve_role_completed_data(const Json& document);

}  // namespace game::AccountRoleOperate
