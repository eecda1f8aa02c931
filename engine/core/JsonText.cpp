// Json to and from text.

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <iterator>

#include "engine/core/Json.h"

namespace engine {

/// Assembles a document from the reader's events. The values of the open containers wait on one stack, and each
/// container is made at its end with room for exactly what it holds.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    // Receives the value that arrives while no container is open, which is the whole document.
    Json root;

    bool Null() { return add(Json()); }
    bool Bool(bool value) { return add(value); }
    /// RapidJSON's own full-precision conversion reads out of bounds on extreme exponents, so numbers come as text.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        // Integers are tried first and must use up the whole text. "1.5" and "1e3" stop early and
        // become reals, as does an integer beyond 64 bits, at the cost of some digits. A number
        // outside a double's range, such as 1e999, returns false, which ends the parse.
        std::int64_t integer = 0;
        const auto [end, error] = std::from_chars(text, text + length, integer);
        if (error == std::errc() && end == text + length) return add(integer);
        double real = 0;
        return std::from_chars(text, text + length, real).ec == std::errc() && add(real);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(std::string(text, length)); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        // The null only holds the place until the value's own event arrives, however many entries
        // a nested container stacks above it meanwhile.
        waiting_.push_back({std::string(text, length), Json()});
        return true;
    }
    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    // Inner containers have already shrunk to one entry each, so the last `count` entries are
    // exactly this object's members. They move over with their keys and in their order, duplicates
    // included.
    bool EndObject(rapidjson::SizeType count) {
        Json container = object();
        container.members_.reserve(count);
        const auto first = waiting_.end() - count;
        std::move(first, waiting_.end(), std::back_inserter(container.members_));
        return close(std::move(container), count);
    }
    bool EndArray(rapidjson::SizeType count) {
        Json container = array();
        container.items_.reserve(count);
        // In {"a":[1,2]} the stack holds `a`, 1 and 2 at this point. The last two become the
        // array, which then fills the value of `a`.
        for (auto item = waiting_.end() - count; item != waiting_.end(); ++item) {
            container.items_.push_back(std::move(item->value));
        }
        return close(std::move(container), count);
    }

private:
    // Puts a finished value where the innermost open container expects it; a closed container
    // comes through here as well.
    bool add(Json value) {
        if (isObject_.empty()) {
            root = std::move(value);
        } else if (isObject_.back()) {
            // The member's key is waiting for it.
            waiting_.back().value = std::move(value);
        } else {
            waiting_.push_back({{}, std::move(value)});
        }
        return true;
    }

    bool open(bool isObject) {
        isObject_.push_back(isObject);
        // The 64th nested container still opens; the 65th returns false and stops the reader.
        return std::ssize(isObject_) <= kMaxDepth;
    }

    bool close(Json container, rapidjson::SizeType count) {
        // Drops the entries whose contents have been moved out. The container must also leave
        // `isObject_` before `add`, which has to see the parent as the innermost one.
        waiting_.resize(waiting_.size() - count);
        isObject_.pop_back();
        return add(std::move(container));
    }

    // Members with their keys and array items with blank keys, outermost container first.
    std::vector<Member> waiting_;
    // One entry for each open container, innermost last: true for an object, false for an array.
    std::vector<bool> isObject_;
};

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(Writer& writer, const std::string& text) {
    // Passes the length, so that a zero byte inside the text does not cut it short.
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

// Calls itself for each nested value, so the stack use grows with the depth. `kMaxDepth` bounds
// parsed documents, not ones put together in code.
void write(Writer& writer, const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: writer.Null(); break;
        case Json::Kind::Bool: writer.Bool(value.asBool()); break;
        case Json::Kind::Integer: writer.Int64(value.asInt64()); break;
        // The writer refuses infinity and NaN, which a Json never stores.
        case Json::Kind::Real: writer.Double(value.asDouble()); break;
        case Json::Kind::String: writeText(writer, value.asString()); break;
        case Json::Kind::Array:
            writer.StartArray();
            for (const Json& item : value.items()) write(writer, item);
            writer.EndArray();
            break;
        case Json::Kind::Object:
            writer.StartObject();
            for (const Json::Member& member : value.members()) {
                writeText(writer, member.key);
                write(writer, member.value);
            }
            writer.EndObject();
            break;
    }
}

}  // namespace

std::optional<Json> Json::parse(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The iterative mode keeps nested input off the call stack, and the second flag makes the
    // reader deliver numbers to `RawNumber`.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    // Removed before the stream is made, so that the position compared with the text's size below
    // counts from the same start.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    // The reader takes a zero byte for the end of the text.
    if (!rapidjson::Reader().Parse<kFlags>(stream, builder) || stream.Tell() != text.size()) return std::nullopt;
    // A member of a local is not moved by itself; without the move the whole document would be
    // copied.
    return std::move(builder.root);
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace engine
