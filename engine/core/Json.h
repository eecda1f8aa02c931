#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// A document value, and the one total view of everything that comes from outside: messages, tables, local files.
///
/// Reading never fails. A missing member, an index out of range or a step into something that is no container gives
/// null; null or a value of the wrong kind reads as the fallback. Members keep their order.
///
///     const Json body{{"type", 3}, {"army", Json::array({1, 2, 3})}};
///     const int first = body["army"][0].asInt();
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Real, String, Array, Object };
    struct Member;

    /// Documents nested deeper than this do not parse.
    static constexpr int kMaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(std::initializer_list<Member> members);
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> Json(T value)
        : Json(Kind::Integer, static_cast<std::int64_t>(value)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json object();
    static Json array(std::initializer_list<Json> items = {});
    /// An array of `convert(element)` for each element of a range.
    template <class Range, class Convert>
    static Json arrayOf(const Range& range, Convert convert) {
        Json result = array();
        for (const auto& element : range) result.push(convert(element));
        return result;
    }
    template <class Range>
    static Json arrayOf(const Range& range) {
        return arrayOf(range, [](const auto& element) { return Json(element); });
    }

    /// Empty unless the whole text is one JSON value.
    static std::optional<Json> parse(std::string_view text);
    /// Compact JSON text.
    std::string dump() const;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// Numbers are truncated and saturate at the type's limits; booleans read as 0 and 1; a text reads as the number
    /// that it starts with.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    /// Always finite.
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    /// Any number but 0 is true, and so is the text "true".
    bool asBool(bool fallback = false) const;
    /// Numbers read as their decimal text.
    std::string asString(std::string_view fallback = {}) const;
    /// The integer when it lies in [low, high]: for values that go on to index, divide or size something.
    std::optional<int> asIntIn(int low, int high) const;

    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    /// The number of items or members; 0 for anything else.
    int size() const;
    /// Empty unless this is an array.
    std::span<const Json> items() const;
    /// Empty unless this is an object.
    std::span<const Member> members() const;

    /// Sets or replaces a member; a value of another kind becomes an object first. Returns this value.
    Json& set(std::string_view key, Json value);
    /// Appends an item; a value of another kind becomes an array first. Returns this value.
    Json& push(Json value);
    /// The member, for changing it in place; added as null when missing.
    Json& edit(std::string_view key);
    /// Sets every member of `other` on this object.
    Json& merge(const Json& other);
    void erase(std::string_view key);

    /// Objects compare without regard to the order of their members.
    bool operator==(const Json& other) const;

private:
    class Builder;

    Json(Kind kind, std::int64_t integer);
    /// Takes over what `other` holds, which stays of its kind, emptied. For a value that holds nothing yet.
    void adopt(Json&& other) noexcept;
    void copy(const Json& other);
    /// Ends what the present kind holds.
    void release() noexcept;

    // Only the part of the present kind lives, which keeps a value to 40 bytes: long lists hold millions.
    Kind kind_ = Kind::Null;
    union {
        std::int64_t integer_ = 0;
        double real_;
        std::string text_;
        std::vector<Json> items_;
        std::vector<Member> members_;
    };
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace engine
