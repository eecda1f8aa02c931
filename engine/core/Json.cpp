/*
 * Holds a value as a kind and a union, and converts on reading. Since the union does not manage
 * its own parts, the constructors, `adopt`, `copy` and `release` start and end the part that
 * `kind_` names, and the assignments are built from them. Reads go through `findMember` or a kind
 * check and end in a shared null or the caller's fallback. Writes by name go through `edit`, which
 * turns the value into an object if need be.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

namespace engine {
namespace {

// Lookups return references, so a miss needs a null that outlives the call.
const Json& null() {
    static const Json value;
    return value;
}

/// The number that a text starts with, whatever the locale.
template <class Number>
std::optional<Number> leadingNumber(std::string_view text) {
    // In a text of nothing but blanks the search finds no position, and the minimum then removes
    // the whole text.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // `from_chars` accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if constexpr (std::is_integral_v<Number>) {
        using Limits = std::numeric_limits<Number>;
        // A whole number too large for the type still has a meaning, so it saturates by its sign.
        if (error == std::errc::result_out_of_range) return text.starts_with('-') ? Limits::min() : Limits::max();
    } else if (!std::isfinite(value)) {
        // `from_chars` also reads words such as "inf" and "nan", which must not get through as
        // numbers.
        return std::nullopt;
    }
    return error == std::errc() ? std::optional(value) : std::nullopt;
}

std::int64_t saturate(double value) {
    // The limit is 2 to the 63rd, one above the largest integer and exact as a double. Casting a
    // value outside the range would be undefined, so both ends are tested first.
    constexpr double kLimit = 0x1p63;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

/// The last member of that name, since the last of a parsed document's duplicates holds.
template <class Members>
auto* findMember(Members& members, std::string_view key) {
    const auto found =
        std::find_if(members.rbegin(), members.rend(), [key](const Json::Member& member) { return member.key == key; });
    return found == members.rend() ? nullptr : &*found;
}

}  // namespace

Json::Json() {}
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : Json(Kind::Bool, value) {}
// Infinity and NaN have no JSON form and are stored as 0, which is why `real_` is finite wherever
// it is read.
Json::Json(double value) : kind_(Kind::Real), real_(std::isfinite(value) ? value : 0) {}
Json::Json(const char* text) : Json(std::string(text ? text : "")) {}
Json::Json(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}

// Starts the union as an integer, then builds an empty container over it where the kind asks for
// one. It builds no text, so `Kind::String` must not come this way.
Json::Json(Kind kind, std::int64_t integer) : kind_(kind), integer_(integer) {
    if (kind == Kind::Array) {
        std::construct_at(&items_);
    } else if (kind == Kind::Object) {
        std::construct_at(&members_);
    }
}

// Going through `set` merges repeated names: a=1, b=2, a=3 gives a=3, b=2, with `a` in its first
// place.
Json::Json(std::initializer_list<Member> members) : Json(Kind::Object, 0) {
    for (const Member& member : members) set(member.key, member.value);
}

Json::Json(const Json& other) {
    copy(other);
}

Json::Json(Json&& other) noexcept {
    adopt(std::move(other));
}

Json::~Json() {
    release();
}

// The source keeps its kind and a moved-from part, so its own destructor still has the right thing
// to destroy. The target must hold no text or container, which would be overwritten without being
// destroyed.
void Json::adopt(Json&& other) noexcept {
    kind_ = other.kind_;
    switch (kind_) {
        case Kind::String: std::construct_at(&text_, std::move(other.text_)); break;
        case Kind::Array: std::construct_at(&items_, std::move(other.items_)); break;
        case Kind::Object: std::construct_at(&members_, std::move(other.members_)); break;
        case Kind::Real: real_ = other.real_; break;
        default: integer_ = other.integer_; break;
    }
}

void Json::copy(const Json& other) {
    switch (other.kind_) {
        case Kind::String: std::construct_at(&text_, other.text_); break;
        case Kind::Array: std::construct_at(&items_, other.items_); break;
        case Kind::Object: std::construct_at(&members_, other.members_); break;
        case Kind::Real: real_ = other.real_; break;
        default: integer_ = other.integer_; break;
    }
    // Set last, so that the kind never names a part whose construction threw.
    kind_ = other.kind_;
}

void Json::release() noexcept {
    switch (kind_) {
        case Kind::String: std::destroy_at(&text_); break;
        case Kind::Array: std::destroy_at(&items_); break;
        case Kind::Object: std::destroy_at(&members_); break;
        default: break;
    }
    // Leaves a valid null, ready for `adopt` or for the destructor.
    kind_ = Kind::Null;
    integer_ = 0;
}

// Both assignments detach their source first, so that a value can be replaced by one of its own parts.
Json& Json::operator=(const Json& other) {
    // The copy is complete before the old value goes, so a failed allocation leaves this value as
    // it was.
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    Json source(std::move(other));
    release();
    adopt(std::move(source));
    return *this;
}

Json Json::object() {
    return Json(Kind::Object, 0);
}

Json Json::array(std::initializer_list<Json> items) {
    Json result(Kind::Array, 0);
    result.items_.assign(items);
    return result;
}

int Json::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamps before narrowing: 5000000000 reads as 2147483647 and does not wrap.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    switch (kind_) {
        case Kind::Bool:
        case Kind::Integer: return integer_;
        case Kind::Real: return saturate(real_);
        // Reading stops at the first character that is no digit, so the text "2.9" gives 2 and
        // "1e3" gives 1, while `asDouble` reads 1000 from the latter.
        case Kind::String: return leadingNumber<std::int64_t>(text_).value_or(fallback);
        default: return fallback;
    }
}

double Json::asDouble(double fallback) const {
    switch (kind_) {
        case Kind::Bool:
        case Kind::Integer: return static_cast<double>(integer_);
        case Kind::Real: return real_;
        case Kind::String: return leadingNumber<double>(text_).value_or(fallback);
        default: return fallback;
    }
}

float Json::asFloat(float fallback) const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(asDouble(fallback), -kLargest, kLargest));
}

bool Json::asBool(bool fallback) const {
    // Other texts count by their leading number: "2" is true, "0" is false, and "yes" gives the
    // fallback.
    if (isString() && (text_ == "true" || text_ == "false")) return text_ == "true";
    return asDouble(fallback) != 0;
}

std::string Json::asString(std::string_view fallback) const {
    switch (kind_) {
        case Kind::Integer: return fmt::to_string(integer_);
        case Kind::Real: return fmt::to_string(real_);
        case Kind::String: return text_;
        // Booleans end up here too, so they read as the fallback and not as "true" or "false".
        default: return std::string(fallback);
    }
}

std::optional<int> Json::asIntIn(int low, int high) const {
    // The fallback lies below every `int`, so a missing or unreadable value fails the range check.
    // Comparing in 64 bits keeps a large number from wrapping into the range.
    const std::int64_t value = asInt64(std::numeric_limits<std::int64_t>::min());
    if (value < low || value > high) return std::nullopt;
    return static_cast<int>(value);
}

bool Json::has(std::string_view key) const {
    return isObject() && findMember(members_, key) != nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Member* member = isObject() ? findMember(members_, key) : nullptr;
    return member ? member->value : null();
}

const Json& Json::operator[](int index) const {
    return isArray() && index >= 0 && index < std::ssize(items_) ? items_[index] : null();
}

int Json::size() const {
    if (isArray()) return static_cast<int>(items_.size());
    return isObject() ? static_cast<int>(members_.size()) : 0;
}

std::span<const Json> Json::items() const {
    return isArray() ? std::span<const Json>(items_) : std::span<const Json>();
}

std::span<const Json::Member> Json::members() const {
    return isObject() ? std::span<const Member>(members_) : std::span<const Member>();
}

Json& Json::set(std::string_view key, Json value) {
    edit(key) = std::move(value);
    return *this;
}

Json& Json::push(Json value) {
    if (!isArray()) *this = array();
    // The item came by value, so pushing one of this array's own items stays sound when the
    // storage moves.
    items_.push_back(std::move(value));
    return *this;
}

// The reference holds only until members are added or erased, since they lie in one vector.
Json& Json::edit(std::string_view key) {
    if (!isObject()) *this = object();
    if (Member* member = findMember(members_, key)) return member->value;
    members_.push_back({std::string(key), Json()});
    return members_.back().value;
}

Json& Json::merge(const Json& other) {
    // A copy, in case `other` is a part of this value.
    const std::span<const Member> members = other.members();
    // Replaces whole members and does not descend: merging {"a":{"y":2}} into {"a":{"x":1}} leaves
    // only `y` in `a`. If `other` is no object, nothing changes.
    for (Member& member : std::vector(members.begin(), members.end())) set(member.key, std::move(member.value));
    return *this;
}

void Json::erase(std::string_view key) {
    if (!isObject()) return;
    // Removes all duplicates of the name, or an earlier one would come to light. The key is copied
    // because it may view a member that the removal moves.
    std::erase_if(members_, [key = std::string(key)](const Member& member) { return member.key == key; });
}

bool Json::operator==(const Json& other) const {
    // An integer 1 equals a real 1.0, but a boolean never equals a number.
    if (kind_ != other.kind_) return isNumber() && other.isNumber() && asDouble() == other.asDouble();
    switch (kind_) {
        case Kind::Null: return true;
        case Kind::Bool:
        case Kind::Integer: return integer_ == other.integer_;
        case Kind::Real: return real_ == other.real_;
        case Kind::String: return text_ == other.text_;
        case Kind::Array: return items_ == other.items_;
        case Kind::Object: break;
    }
    return size() == other.size() && std::ranges::all_of(members_, [&](const Member& member) {
               return other.has(member.key) && other[member.key] == (*this)[member.key];
           });
}

}  // namespace engine
