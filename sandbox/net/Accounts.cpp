/*
 * Answers the client's account and role forms from accounts kept in the world's state.
 * operateAccount picks the operation by the form's type, and the operations reply with a result
 * code written as text. Logging in yields a hero id, creating the player on the first visit to a
 * server, and fetchRole takes such an id and returns the role. The field server_id changes its
 * meaning with the operation: it holds the server, the device id, the new password or the recovery
 * code.
 */
#include <map>

#include "engine/core/Log.h"
#include "net/rules/AccountOperation.h"
#include "sandbox/Player.h"
#include "sandbox/base/Role.h"
#include "sandbox/net/Site.h"

namespace sandbox {
namespace {

// The "result" of each operation; docs/protocol.md lists them.
enum class LoginResult { Success = 0, NoSuchAccount = 6, WrongPassword = 7, CannotCreate = 8, NoSuchServer = 9 };
// Success is -1 here and for the changes of password and the mail, but 0 for logging in and
// fetching a role, so the enums cannot share one value.
enum class BindResult { Success = -1, AddressTaken = 1, AlreadyBound = 2, NotThisDevice = 4 };
enum class ChangeResult { Success = -1, WrongPassword = 1 };
enum class MailResult { Success = -1, NoSuchAccount = 1, TooSoon = 3 };
enum class ResetResult { Success = -1, CodeVoid = 1, WrongCode = 3 };
enum class RoleResult { Success = 0, NoSuchRole = 1 };

constexpr int kSecondsBetweenMails = 60;
constexpr int kCodeLifeSeconds = 30 * 60;
constexpr int kCodeAttempts = 3;

template <class Result>
Json result(Result code) {
    return {{"result", std::to_string(static_cast<int>(code))}};
}

// The code counts only while expiry is running. resend merely limits how soon another mail can be
// asked for.
struct Recovery {
    std::string code;
    int attemptsLeft = 0;
    Timer resend;
    Timer expiry;
};

struct Account {
    std::string password;
    bool isVisitor = false;
    /// Hero ids by server id.
    std::map<std::string, std::string> roles;
    Recovery recovery;
};

struct Accounts {
    using Entry = std::pair<const std::string, Account>;

    /// By e-mail address, or for a visitor by device id.
    std::map<std::string, Account> byName;
    /// What the next recovery mail says, when a test has chosen that.
    std::string nextCode;

    Account* find(const Json& name) {
        const auto found = byName.find(name.asString());
        return found == byName.end() ? nullptr : &found->second;
    }

    // Binding and changing a password identify the account by a hero id, so all roles are
    // searched. The pointer leads into the map: inserting other accounts leaves it valid, erasing
    // this one does not.
    Entry* ownerOf(const Json& heroId) {
        for (Entry& entry : byName) {
            for (const auto& [serverId, roleId] : entry.second.roles) {
                if (roleId == heroId.asString()) return &entry;
            }
        }
        return nullptr;
    }
};

Json logIn(World& world, const Json& form) {
    auto& accounts = world.state<Accounts>();
    const std::string serverId = form["server_id"].asString();
    // Checked before anything is created, so an unlisted server leaves behind neither an account
    // nor a role.
    if (!isListedServer(serverId)) return result(LoginResult::NoSuchServer);

    Account* account = accounts.find(form["account"]);
    if (!account) {
        if (form["vistor"].asInt() != 1) return result(LoginResult::NoSuchAccount);
        if (form["account"].asString().empty()) return result(LoginResult::CannotCreate);
        account = &(accounts.byName[form["account"].asString()] = {form["password"].asString(), true});
    }
    if (account->password != form["password"].asString()) return result(LoginResult::WrongPassword);

    // Adds an empty id on the first login to this server, which the next line replaces. The
    // password has to be checked before this, or a failed login would create a player.
    std::string& heroId = account->roles[serverId];
    if (heroId.empty()) heroId = world.createPlayer(serverId).id();
    return result(LoginResult::Success).set("role", {{"hero_id", heroId}, {"server_id", serverId}});
}

/// The visitor account becomes the e-mail account, so the device's next visitor starts afresh.
Json bindVisitor(World& world, const Json& form) {
    auto& accounts = world.state<Accounts>();
    const std::string address = form["account"].asString();
    const std::string deviceId = form["server_id"].asString();
    const Accounts::Entry* owner = accounts.ownerOf(form["heroId"]);
    // Tested before the device, because a bound account is stored under its address and would
    // otherwise be reported as NotThisDevice.
    if (owner && !owner->second.isVisitor) return result(BindResult::AlreadyBound);
    if (!owner || owner->first != deviceId) return result(BindResult::NotThisDevice);
    if (accounts.byName.contains(address)) return result(BindResult::AddressTaken);

    // The roles are copied before the erase, which destroys the account that owner points to.
    // isVisitor falls back to false, without which sendRecoveryMail would refuse the address.
    accounts.byName[address] = {.password = form["password"].asString(), .roles = owner->second.roles};
    accounts.byName.erase(deviceId);
    return result(BindResult::Success).set("account", address);
}

Json changePassword(World& world, const Json& form) {
    Accounts::Entry* owner = world.state<Accounts>().ownerOf(form["heroId"]);
    if (!owner || owner->second.password != form["password"].asString()) return result(ChangeResult::WrongPassword);
    owner->second.password = form["server_id"].asString();
    return result(ChangeResult::Success);
}

Json sendRecoveryMail(World& world, const Json& form) {
    auto& accounts = world.state<Accounts>();
    Account* account = accounts.find(form["account"]);
    if (!account || account->isVisitor) return result(MailResult::NoSuchAccount);
    if (const Timer& resend = account->recovery.resend; resend.isRunning()) {
        return result(MailResult::TooSoon).set("remainTime", resend.remaining());
    }

    // A chosen code is used up by one mail, and later mails draw theirs at random again.
    std::string code = std::exchange(accounts.nextCode, {});
    if (code.empty()) {
        code = std::to_string(world.random().between(100000, 999999));
        // The terminal is the only mailbox that the sandbox has.
        engine::log("sandbox: the recovery mail says {}", code);
    }
    // Replaces the whole recovery, so a new mail voids the previous code and restores the full
    // number of attempts. The timers' callbacks do nothing, as the timers are only asked whether
    // they still run and for how long.
    account->recovery = {code, kCodeAttempts, world.after(kSecondsBetweenMails, [] {}),
                         world.after(kCodeLifeSeconds, [] {})};
    return result(MailResult::Success);
}

Json resetPassword(World& world, const Json& form) {
    Account* account = world.state<Accounts>().find(form["account"]);
    if (!account || !account->recovery.expiry.isRunning()) return result(ResetResult::CodeVoid);

    Recovery& recovery = account->recovery;
    if (form["server_id"].asString() == recovery.code) {
        account->password = form["password"].asString();
        // Cancelling the expiry voids the code, so it works only once.
        recovery.expiry.cancel();
        return result(ResetResult::Success);
    }
    // Of three attempts, the first wrong code leaves 2 and the second 1. The third reaches 0 and
    // voids the code, after which even the right one is refused.
    if (--recovery.attemptsLeft > 0) return result(ResetResult::WrongCode).set("remain", recovery.attemptsLeft);
    recovery.expiry.cancel();
    return result(ResetResult::CodeVoid);
}

Json operateAccount(World& world, const Json& form) {
    switch (static_cast<AccountOperation>(form["type"].asInt())) {
        case AccountOperation::LogIn: return logIn(world, form);
        case AccountOperation::RequestRecoveryMail: return sendRecoveryMail(world, form);
        case AccountOperation::ResetPassword: return resetPassword(world, form);
        case AccountOperation::Bind: return bindVisitor(world, form);
        case AccountOperation::ChangePassword: return changePassword(world, form);
    }
    // An unknown type gets an empty object, without a result.
    return Json::object();
}

Json fetchRole(World& world, const Json& form) {
    Player* player = world.findPlayer(form["hreo_id"].asString());
    if (!player) return result(RoleResult::NoSuchRole);
    world.setCurrentPlayer(*player);
    // The country that the client gives is the role's, and says which language its system mails are in.
    if (const std::string country = form["locale"].asString(); !country.empty()) player->state<Role>().locale = country;
    // The reply repeats the form's locale even when that is empty, while the role then keeps the
    // one it had.
    const Json identity{{"hero_id", player->id()}, {"locale", form["locale"].asString()}};
    return result(RoleResult::Success).set("data", Json(identity).merge(player->compose(Document::Role)));
}

}  // namespace

void installAccounts(Registry& registry) {
    registry.onForm("account_operate.php", "account", operateAccount);
    registry.onForm("role_operate.php", "role", fetchRole);

    registry.worldCheat("addAccount", [](World& world, const Json& argument) {
        // An account of the same name is replaced, roles included. The new one is no visitor and
        // has no role until it logs in.
        world.state<Accounts>().byName[argument["account"].asString()] = {argument["password"].asString()};
    });
    registry.worldCheat("recoveryCode", [](World& world, const Json& argument) {
        world.state<Accounts>().nextCode = argument["code"].asString();
    });
}

}  // namespace sandbox
