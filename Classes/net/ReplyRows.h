#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Reply.h"

namespace game {

/// Reads the rows of a long reply a slice at a time, so that a reply of any length costs a frame no more than a short
/// one does. The rows are those of the arrays under the given keys, one array after the other; a key that holds no
/// array has no rows.
///
/// The reply is held until its last row has been read. Once this holds its last copy, the reply's text is let go and
/// each row is freed as soon as it has been read, so that the rows made from it never stand beside the whole document.
class ReplyRows {
public:
    /// How many rows a slice reads.
    static constexpr std::size_t kRowsPerSlice = 200;
    /// Takes a row and the place of its array among the keys.
    using Read = std::function<void(const engine::Json& row, std::size_t list)>;

    /// Whatever an earlier reply still had to be read is given up.
    void start(const Reply& reply, std::initializer_list<std::string_view> lists);
    /// Reads the next slice, of at most that many rows; true once every row has been read, and at once when nothing
    /// is being read.
    bool readSlice(const Read& read, std::size_t most = kRowsPerSlice);
    /// Gives up the rows still to be read.
    void stop();

    bool reading() const { return reply_.has_value(); }
    /// Whether other copies of the reply are still about, so that it is read where it lies.
    bool shared() const { return reading() && !owned_; }
    /// The rows of every array together.
    std::size_t rowCount() const { return rowCount_; }
    std::size_t rowsRead() const { return rowsRead_; }

private:
    const engine::Json& document() const { return owned_ ? *owned_ : reply_->json(); }

    std::optional<Reply> reply_;
    /// The document, once it is ours alone.
    std::optional<engine::Json> owned_;
    std::vector<std::string> lists_;
    std::size_t rowCount_ = 0;
    std::size_t rowsRead_ = 0;
};

}  // namespace game
