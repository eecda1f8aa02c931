/*
 * Plans the files of the pack and then makes those that are out of date. Each add claims its name
 * and stores a fingerprint of the recipe beside the maker. The build compares these fingerprints
 * with the ledger of the last one, runs the stale makers on several threads, and reports failures
 * once the workers have ended.
 */
#include "tools/pack/Pack.h"

#include <fmt/format.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/storage/Files.h"

namespace tools {

namespace files = engine::files;

namespace {

std::string fingerprintOf(std::string_view text) {
    return fmt::format("{:x}", std::hash<std::string_view>{}(text));
}

// Workers draw indices from one counter, so each index is handled once and a slow item holds up
// one thread only. The jthreads join as the vector is destroyed, so all work is done on return.
void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
        workers.emplace_back([&] {
            for (size_t index; (index = next++) < count;) work(index);
        });
    }
}

/// File name to fingerprint, as the last build left it.
std::map<std::string, std::string> readLedger(const std::string& path) {
    std::map<std::string, std::string> ledger;
    for (const std::string& line : split(files::read(path).value_or(""), "\n")) {
        if (const auto cells = split(line, "\t"); cells.size() == 2) ledger[cells[0]] = cells[1];
    }
    return ledger;
}

}  // namespace

bool Pack::claim(const std::string& name, const Place& place) {
    // On a duplicate, emplace keeps the first place, which the message then names.
    const auto [earlier, isNew] = claims_.emplace(name, place);
    if (!isNew) problems_.report(place, fmt::format("{} is already defined at {}", name, earlier->second.text()));
    return isNew;
}

void Pack::add(const std::string& name, const Place& place, std::string_view recipe, Maker make) {
    if (claim(name, place)) files_.push_back({name, fingerprintOf(recipe), std::move(make)});
}

void Pack::add(const std::string& name, const Place& place, const std::string& bytes) {
    add(name, place, bytes, [bytes] { return bytes; });
}

int Pack::build(const std::string& folder, std::string_view version) {
    const std::string root = (std::filesystem::absolute(folder) / "").string();
    const std::string ledgerPath = root + ".ledger";
    const std::string salt = fingerprintOf(version);

    auto leftOver = readLedger(ledgerPath);
    std::string ledger;
    std::vector<const File*> stale;
    for (const File& file : files_) {
        // A file that the ledger lacks gets an empty fingerprint here, which matches none, and so
        // counts as stale.
        if (leftOver[file.name] != file.fingerprint + salt || !files::exists(root + file.name)) stale.push_back(&file);
        leftOver.erase(file.name);
        ledger += fmt::format("{}\t{}{}\n", file.name, file.fingerprint, salt);
    }
    for (const auto& [name, fingerprint] : leftOver) files::remove(root + name);

    // Without a ledger, a build that is cut short is followed by a full one.
    files::remove(ledgerPath);
    // Threads write neighbouring elements at once, which chars allow and the packed bits of
    // vector<bool> do not.
    std::vector<char> written(stale.size());
    inParallel(stale.size(), [&](size_t i) {
        const std::string bytes = stale[i]->make();
        written[i] = !bytes.empty() && files::write(root + stale[i]->name, bytes);
    });
    for (size_t i = 0; i < stale.size(); ++i) {
        if (!written[i]) problems_.report(claims_[stale[i]->name], stale[i]->name + " could not be made");
    }
    // After any problem the ledger stays away, so the next build makes every file.
    if (problems_.empty()) files::write(ledgerPath, ledger);
    return static_cast<int>(stale.size());
}

}  // namespace tools
