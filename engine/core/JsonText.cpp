// Json to and from text.

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>

#include "engine/core/Json.h"

namespace engine {

/// Assembles a document from the reader's events.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
public:
    Json root;

    bool Null() { return add(Json()); }
    bool Bool(bool value) { return add(value); }
    /// RapidJSON's own full-precision conversion reads out of bounds on extreme exponents, so numbers come as text.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        std::int64_t integer = 0;
        const auto [end, error] = std::from_chars(text, text + length, integer);
        if (error == std::errc() && end == text + length) return add(integer);
        double real = 0;
        return std::from_chars(text, text + length, real).ec == std::errc() && add(real);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) { return add(std::string(text, length)); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        open_.back().members_.push_back({std::string(text, length), Json()});
        return true;
    }
    bool StartObject() { return open(object()); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool StartArray() { return open(array()); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    bool add(Json value) {
        if (open_.empty()) {
            root = std::move(value);
        } else if (open_.back().isArray()) {
            open_.back().items_.push_back(std::move(value));
        } else {
            open_.back().members_.back().value = std::move(value);
        }
        return true;
    }

    bool open(Json container) {
        open_.push_back(std::move(container));
        return std::ssize(open_) <= kMaxDepth;
    }

    bool close() {
        Json container = std::move(open_.back());
        open_.pop_back();
        return add(std::move(container));
    }

    std::vector<Json> open_;
};

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeText(Writer& writer, const std::string& text) {
    writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void write(Writer& writer, const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: writer.Null(); break;
        case Json::Kind::Bool: writer.Bool(value.asBool()); break;
        case Json::Kind::Integer: writer.Int64(value.asInt64()); break;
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
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    rapidjson::MemoryStream stream(text.data(), text.size());
    Builder builder;
    // The reader takes a zero byte for the end of the text.
    if (!rapidjson::Reader().Parse<kFlags>(stream, builder) || stream.Tell() != text.size()) return std::nullopt;
    return std::move(builder.root);
}

std::string Json::dump() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    write(writer, *this);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace engine
