/*
 * Turns each call into a named record with JSON details, which `record` puts into a bounded queue
 * and then hands to the sink, if one is set. The setters of an account take the same path, but
 * stop short of it while the account has no id.
 */
#include "host/Analytics.h"

namespace host::analytics {
namespace {

constexpr std::size_t kKeptRecords = 1000;

std::deque<Record> kept;
std::function<void(const Record&)> currentSink;

void record(std::string event, engine::Json details) {
    if (kept.size() == kKeptRecords) kept.pop_front();
    kept.push_back({std::move(event), std::move(details)});
    // The sink gets a reference into the queue. It must copy what it wants to keep, as the record
    // is dropped once 1000 newer ones have come.
    if (currentSink) currentSink(kept.back());
}

}  // namespace

Account Account::open(std::string_view id) {
    Account account;
    account.id_ = id;
    // With an empty id this reports nothing, since `set` tests the id first.
    account.set("opened", true);
    return account;
}

void Account::setName(std::string_view name) const {
    set("name", name);
}
void Account::setType(int type) const {
    set("type", type);
}
void Account::setLevel(int level) const {
    set("level", level);
}
void Account::setGameServer(std::string_view server) const {
    set("server", server);
}
void Account::setGender(Gender gender) const {
    set("gender", gender);
}

void Account::set(std::string_view property, engine::Json value) const {
    // Each record carries the id and a single property, so a whole profile has to be put together
    // from several records.
    if (*this) record("account", {{"id", id_}, {std::string(property), std::move(value)}});
}

void onReward(std::int64_t amount, std::string_view reason) {
    record("reward", {{"amount", amount}, {"reason", reason}});
}

void onPurchase(std::string_view item, std::int64_t count, std::int64_t price) {
    record("purchase", {{"item", item}, {"count", count}, {"price", price}});
}

void onUse(std::string_view item, std::int64_t count) {
    record("use", {{"item", item}, {"count", count}});
}
void onStageBegin(std::string_view stage) {
    record("stageBegin", {{"stage", stage}});
}
void onStageCompleted(std::string_view stage) {
    record("stageCompleted", {{"stage", stage}});
}

void onStageFailed(std::string_view stage, std::string_view reason) {
    record("stageFailed", {{"stage", stage}, {"reason", reason}});
}

const std::deque<Record>& records() {
    return kept;
}
void setSink(std::function<void(const Record&)> sink) {
    currentSink = std::move(sink);
}

}  // namespace host::analytics
