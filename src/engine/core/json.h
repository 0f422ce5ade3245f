#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace pebblor {

/// A JSON value whose objects keep their keys in order. Copies are deep. Reading is forgiving where nothing is lost
/// (a missing key is null, "3" is a number, 3 is a text) and throws where the value cannot be what is asked. A key is
/// found in the same time however many members an object has, so reading a file costs in proportion to its size.
class Json {
 public:
  enum class Type { Null, Bool, Integer, Float, Text, Array, Object };
  struct Member;

  /// Parsing refuses anything nested deeper than this.
  static constexpr int kMaxDepth = 64;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(float value);
  Json(double value);
  Json(std::string value);
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  template <class T>
    requires std::integral<T> || std::is_enum_v<T>
  Json(T value) : Json(std::same_as<T, bool> ? Type::Bool : Type::Integer, static_cast<std::int64_t>(value)) {}
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array();
  static Json Array(std::initializer_list<Json> items);
  /// An array of anything that can be walked and whose items convert.
  template <class Range>
  static Json ArrayOf(const Range& range) {
    Json array = Array();
    for (const auto& item : range) array.Add(Json(item));
    return array;
  }
  static Json Object();
  /// `Json::Object({{"coins", 3}, {"name", name}})`
  static Json Object(std::initializer_list<Member> members);
  /// An object of these members, in their order, as if each were set in turn; its index is made once for all of them.
  static Json ObjectOf(std::vector<Member> members);

  /// Throws, saying where the text is wrong. Comments and a byte order mark are allowed.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// On one line, or indented by so many spaces a level.
  std::string Dump(int indent = 0) const;

  Type GetType() const { return type; }
  bool IsNull() const { return type == Type::Null; }
  bool IsBool() const { return type == Type::Bool; }
  bool IsInteger() const { return type == Type::Integer; }
  bool IsNumber() const { return type == Type::Integer || type == Type::Float; }
  bool IsText() const { return type == Type::Text; }
  bool IsArray() const { return type == Type::Array; }
  bool IsObject() const { return type == Type::Object; }

  /// Each gives the fallback for null.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  std::int64_t AsInt64(std::int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsText(std::string_view fallback = {}) const;

  /// The number of items or members.
  int Count() const;
  /// Null has no items and no members; any other type than the right one throws.
  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;

  const Json& operator[](int index) const;
  /// Null for a missing key.
  const Json& operator[](std::string_view key) const;
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  /// Null becomes an array or an object as needed. A key that is set again keeps its place.
  void Add(Json item);
  void Set(std::string_view key, Json value);
  bool Remove(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  struct Containers;

  Json(Type type, std::int64_t integer);
  /// What an array or an object holds, made when it first holds anything.
  Containers& Held();
  const std::vector<Json>& HeldItems() const;
  const std::vector<Member>& HeldMembers() const;
  int PositionOf(std::string_view key) const;
  void IndexMembers();
  /// False, and no index, when a key comes twice.
  bool IndexDistinctMembers();
  void Require(Type wanted) const;
  [[noreturn]] void ThrowNot(std::string_view wanted) const;

  Type type = Type::Null;
  std::int64_t integer = 0;
  double number = 0;
  std::string text;
  /// Apart, so that a value that holds no array or object stays small: a large object is a long list of members.
  std::unique_ptr<Containers> containers;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace pebblor
