/*
 * Keeps two small lists in step with their files: each change goes to the file first, and the list
 * in memory is then read back from it. The list of accounts may lack one entry, the current
 * account, while its file holds them all.
 */
#include "net/account/UserAccountData.h"

#include <algorithm>

#include "engine/storage/Files.h"
#include "net/account/AccountForms.h"

namespace game {
namespace {

/// A file that holds an array of objects with one member each.
struct SavedList {
    const char* file;
    const char* member;

    std::string path() const { return files::writablePath() + file; }

    std::vector<std::string> read() const {
        const Json rows = files::readJson(path());
        if (!rows.isArray()) files::remove(path());
        std::vector<std::string> values;
        for (const Json& row : rows.items()) {
            // A row without the expected text member is skipped, and the rest of the list
            // survives.
            if (row[member].isString()) values.push_back(row[member].asString());
        }
        return values;
    }

    void write(const std::vector<std::string>& values) const {
        // An emptied list is stored as no file at all.
        if (values.empty()) {
            files::remove(path());
            return;
        }
        files::write(path(), Json::arrayOf(values, [this](const std::string& value) {
                                 return Json{{member, value}};
                             }).dump());
    }

    void add(const std::string& value) const {
        std::vector<std::string> values = read();
        // A value already present keeps its place: adding "a" to a, b writes nothing, while adding
        // "c" gives a, b, c.
        if (std::ranges::find(values, value) != values.end()) return;
        values.push_back(value);
        write(values);
    }
};

constexpr SavedList kAccounts{"account.json", "name"};
constexpr SavedList kServers{"accountServer.json", "serverID"};

}  // namespace

UserAccountData& UserAccountData::getInstance() {
    static UserAccountData instance;
    return instance;
}

UserAccountData::UserAccountData() {
    initAccountData(lastLogin::name());
    initServerData();
}

void UserAccountData::initAccountData(std::string current) {
    current_ = std::move(current);
    accounts_ = kAccounts.read();
    std::erase(accounts_, current_);
}

void UserAccountData::saveUserInfo(const std::string& account) {
    kAccounts.add(account);
    // The empty name leaves nobody out, so the list now includes the account just saved.
    initAccountData({});
}

void UserAccountData::deleteAccount(const std::string& account) {
    // Starts from the file and not from accounts_, which may lack the current account; writing
    // that list back would delete the current account too.
    std::vector<std::string> kept = kAccounts.read();
    std::erase(kept, account);
    kAccounts.write(kept);
    initAccountData(current_);
}

void UserAccountData::initServerData() {
    servers_ = kServers.read();
}

void UserAccountData::saveServer(const std::string& serverId) {
    kServers.add(serverId);
    initServerData();
}

}  // namespace game
