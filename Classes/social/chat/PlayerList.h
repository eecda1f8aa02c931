#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A list of players kept in a local file, for every account on the device: the contacts or the black list.
///
/// Each call reads the file afresh. A missing or empty file is an empty list; one that holds no JSON array is deleted.
class PlayerList {
public:
    struct Entry {
        std::string name;
        int id = 0;
    };

    static PlayerList contacts() { return PlayerList("contacts.json"); }
    static PlayerList blackList() { return PlayerList("black_list.json"); }

    /// Oldest first.
    std::vector<Entry> entries() const;
    bool contains(int id) const;
    /// False when the player is listed already or the file cannot be written.
    bool add(const Entry& player) const;
    /// Removes every entry with this id, and the file with its last entry.
    void remove(int id) const;

private:
    explicit PlayerList(std::string_view fileName);

    bool save(const std::vector<Entry>& players) const;

    std::string path_;
};

}  // namespace game
