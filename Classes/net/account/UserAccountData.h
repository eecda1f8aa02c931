#pragma once

#include <string>
#include <vector>

namespace game {

/// The e-mail accounts that have logged in on this device and the servers that they went to, each in a small file, in
/// the order of first use. A damaged file is deleted and reads as empty.
class UserAccountData {
public:
    static UserAccountData& getInstance();

    /// Reads the accounts again, leaving `current` out of the list.
    void initAccountData(std::string current);
    const std::vector<std::string>& getUserAllAccount() const { return accounts_; }
    void saveUserInfo(const std::string& account);
    void deleteAccount(const std::string& account);

    void initServerData();
    const std::vector<std::string>& getServers() const { return servers_; }
    void saveServer(const std::string& serverId);

private:
    UserAccountData();

    std::string current_;
    std::vector<std::string> accounts_;
    std::vector<std::string> servers_;
};

}  // namespace game
