#include "net/ReplyRows.h"

#include <algorithm>
#include <span>

namespace game {

void ReplyRows::start(const Reply& reply, std::initializer_list<std::string_view> lists) {
    stop();
    reply_ = reply;
    lists_.assign(lists.begin(), lists.end());
    for (const std::string& list : lists_) rowCount_ += reply[list].items().size();
}

bool ReplyRows::readSlice(const Read& read, std::size_t most) {
    if (!reply_) return true;
    if (!owned_) owned_ = reply_->takeIfLast();
    const std::size_t end = std::min(rowsRead_ + most, rowCount_);
    std::size_t listStart = 0;
    for (std::size_t list = 0; list < lists_.size() && rowsRead_ < end; ++list) {
        const std::span<const engine::Json> rows = document()[lists_[list]].items();
        for (; rowsRead_ < end && rowsRead_ - listStart < rows.size(); ++rowsRead_) {
            const engine::Json& row = rows[rowsRead_ - listStart];
            read(row, list);
            // The document is ours alone and changeable: what has been read goes back to the heap at once.
            if (owned_) const_cast<engine::Json&>(row) = engine::Json();
        }
        listStart += rows.size();
    }
    if (rowsRead_ < rowCount_) return false;
    stop();
    return true;
}

void ReplyRows::stop() {
    reply_.reset();
    // What is left of a long document (the array of emptied rows, and any rows not read) is megabytes to give back.
    if (owned_ && rowCount_ > kRowsPerSlice) Reply::releaseOffFrame(std::move(*owned_));
    owned_.reset();
    lists_.clear();
    rowCount_ = 0;
    rowsRead_ = 0;
}

}  // namespace game
