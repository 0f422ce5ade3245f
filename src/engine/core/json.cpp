/*
 * Stores scalars directly in the value and puts array items and object members in a separate block
 * that Held makes on first use. Lookups go through PositionOf, which scans a small object and uses
 * a hash index for a larger one. The index refers to members by position, so each change to the
 * member list has to be mirrored in it. Conversions start with null, which gives the fallback, and
 * end in ThrowNot when the value does not fit.
 */
#include "engine/core/json.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace pebblor {
namespace {

/// Below this many members a search is as quick as the index, which the object then does without.
constexpr std::size_t kLeastIndexedMembers = 16;

std::size_t HashOf(std::string_view key) { return std::hash<std::string_view>()(key); }

// Shared empty lists let the const readers return a reference without making a block for a value
// that holds nothing.
const std::vector<Json> kNoItems;
const std::vector<Json::Member> kNoMembers;

}  // namespace

struct Json::Containers {
  Containers() = default;
  // The index is held by a unique_ptr, so it needs an explicit deep copy. Its positions stay valid
  // because the members are copied in the same order.
  Containers(const Containers& other)
      : items(other.items),
        members(other.members),
        memberIndex(other.memberIndex ? std::make_unique<detail::HashIndex>(*other.memberIndex) : nullptr) {}
  Containers& operator=(const Containers&) = delete;
  ~Containers() = default;

  std::vector<Json> items;
  std::vector<Member> members;
  /// The members' positions by key, kept once an object has grown past a few members; null before.
  std::unique_ptr<detail::HashIndex> memberIndex;
};

Json::Json() = default;
Json::Json(Type type, std::int64_t integer) : type(type), integer(integer) {}
// Through its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(TryParseDouble(ToText(value)).value_or(value)) {}
Json::Json(double value) : type(Type::Float), number(value) {}
Json::Json(std::string value) : type(Type::Text), text(std::move(value)) {}
Json::Json(const Json& other)
    : type(other.type),
      integer(other.integer),
      number(other.number),
      text(other.text),
      containers(other.containers ? std::make_unique<Containers>(*other.containers) : nullptr) {}
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking the argument by value serves both copy and move, and makes assigning a value from one of
// its own children work: the child is copied out before the old contents, swapped into the
// parameter, are destroyed.
Json& Json::operator=(Json other) noexcept {
  type = other.type;
  integer = other.integer;
  number = other.number;
  text.swap(other.text);
  containers.swap(other.containers);
  return *this;
}

Json Json::Array() { return {Type::Array, 0}; }

Json Json::Array(std::initializer_list<Json> items) { return ArrayOf(items); }

Json Json::Object() { return {Type::Object, 0}; }

Json Json::Object(std::initializer_list<Member> members) {
  Json object = Object();
  for (const auto& [key, value] : members) object.Set(key, value);
  return object;
}

Json Json::ObjectOf(std::vector<Member> members) {
  Json object = Object();
  if (members.size() >= kLeastIndexedMembers) {
    // The members move in first because IndexDistinctMembers reads them from the object. If a key
    // repeats they are taken back out, leaving the object empty for the loop below.
    object.Held().members = std::move(members);
    if (object.IndexDistinctMembers()) return object;
    members = std::exchange(object.Held().members, {});
  }
  // A key that comes again sets the value in the first one's place, as Set does.
  for (Member& member : members) object.Set(member.key, std::move(member.value));
  return object;
}

bool Json::AsBool(bool fallback) const {
  if (IsNull()) return fallback;
  // A text that is no boolean word goes on to AsDouble, so it counts as a number or throws.
  if (const auto word = IsText() ? TryParseBool(text) : std::nullopt) return *word;
  return AsDouble() != 0;
}

int Json::AsInt(int fallback) const {
  const std::int64_t value = AsInt64(fallback);
  if (!std::in_range<int>(value)) ThrowNot("a 32-bit number");
  return static_cast<int>(value);
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
  // 2^63 is the first double past the 64-bit range. The negated comparison below also refuses NaN,
  // for which each ordering test is false.
  constexpr double kFirstTooLarge = 0x1p63;
  if (IsNull()) return fallback;
  if (IsInteger() || IsBool()) return integer;
  // Whole numbers are tried first, since a double cannot hold all integers above 2^53 exactly.
  if (const auto whole = IsText() ? TryParseInt64(text) : std::nullopt) return *whole;
  // In the default rounding mode halves go to the even neighbour: 2.6 gives 3 and 2.5 gives 2.
  const double rounded = std::nearbyint(AsDouble());
  if (!(std::abs(rounded) < kFirstTooLarge)) ThrowNot("a 64-bit number");
  return static_cast<std::int64_t>(rounded);
}

float Json::AsFloat(float fallback) const { return static_cast<float>(AsDouble(fallback)); }

double Json::AsDouble(double fallback) const {
  if (IsNull()) return fallback;
  if (IsInteger() || IsBool()) return static_cast<double>(integer);
  if (IsNumber()) return number;
  if (const auto value = IsText() ? TryParseDouble(text) : std::nullopt) return *value;
  ThrowNot("a number");
}

std::string Json::AsText(std::string_view fallback) const {
  if (IsNull()) return std::string(fallback);
  if (IsText()) return text;
  if (IsArray() || IsObject()) ThrowNot("a text");
  return type == Type::Float ? ToText(number) : Dump();
}

// Add and Set each insist on their own type, so at least one of the two lists is empty.
int Json::Count() const { return static_cast<int>(HeldItems().size() + HeldMembers().size()); }

const std::vector<Json>& Json::Items() const {
  Require(Type::Array);
  return HeldItems();
}

const std::vector<Json::Member>& Json::Members() const {
  Require(Type::Object);
  return HeldMembers();
}

const Json& Json::operator[](int index) const {
  // Items throws first for anything but an array or null; null has no items, so any index into it
  // is out of range.
  if (index < 0 || index >= std::ssize(Items())) detail::ThrowBadIndex(index, Count());
  return HeldItems()[index];
}

const Json& Json::operator[](std::string_view key) const {
  // Static because a reference to it is returned; all missing keys share this one null.
  static const Json missing;
  Require(Type::Object);
  const Json* value = Find(key);
  return value ? *value : missing;
}

// Unlike operator[], this does not throw on a value that is no object; it finds nothing. The
// pointer lasts only until a member is added or removed, since either may shift the list.
const Json* Json::Find(std::string_view key) const {
  const int position = PositionOf(key);
  return position >= 0 ? &HeldMembers()[position].value : nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

void Json::Add(Json item) {
  Require(Type::Array);
  type = Type::Array;
  Held().items.push_back(std::move(item));
}

void Json::Set(std::string_view key, Json value) {
  Require(Type::Object);
  type = Type::Object;
  if (Json* present = Find(key)) {
    *present = std::move(value);
    return;
  }
  Containers& held = Held();
  held.members.push_back({std::string(key), std::move(value)});
  // An existing index gets each new member at once. Otherwise the 16th member triggers building it
  // for all of them, and it then stays even if removals bring the count back below 16.
  if (held.memberIndex) {
    held.memberIndex->Append(HashOf(key));
  } else if (held.members.size() >= kLeastIndexedMembers) {
    IndexMembers();
  }
}

bool Json::Remove(std::string_view key) {
  const int position = PositionOf(key);
  if (position < 0) return false;
  Containers& held = Held();
  held.members.erase(held.members.begin() + position);
  // The same position has to leave both, or later lookups would land on the wrong member.
  if (held.memberIndex) held.memberIndex->RemoveAt(position);
  return true;
}

// The index only mirrors the members, so it takes no part.
bool Json::operator==(const Json& other) const {
  // Types must match, so integer 1 differs from float 1.0. Member order counts too: {"a":1,"b":2}
  // is not equal to {"b":2,"a":1}.
  return type == other.type && integer == other.integer && number == other.number && text == other.text &&
         HeldItems() == other.HeldItems() && HeldMembers() == other.HeldMembers();
}

int Json::PositionOf(std::string_view key) const {
  const std::vector<Member>& members = HeldMembers();
  if (!containers || !containers->memberIndex) {
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? -1 : static_cast<int>(found - members.begin());
  }
  // Different keys can share a hash, so the key itself decides.
  return containers->memberIndex->Find(HashOf(key), [&](int position) { return members[position].key == key; });
}

void Json::IndexMembers() {
  Containers& held = Held();
  held.memberIndex = std::make_unique<detail::HashIndex>();
  for (const Member& member : held.members) held.memberIndex->Append(HashOf(member.key));
}

bool Json::IndexDistinctMembers() {
  List<std::size_t> hashes;
  const std::vector<Member>& members = Held().members;
  hashes.Reserve(static_cast<int>(members.size()));
  for (const Member& member : members) hashes.Add(HashOf(member.key));
  auto index = std::make_unique<detail::HashIndex>();
  // The index is attached only after all keys prove distinct, so a failure leaves the object
  // without one.
  if (!index->AppendDistinct(hashes, [&](int a, int b) { return members[a].key == members[b].key; })) return false;
  containers->memberIndex = std::move(index);
  return true;
}

Json::Containers& Json::Held() {
  if (!containers) containers = std::make_unique<Containers>();
  return *containers;
}

const std::vector<Json>& Json::HeldItems() const { return containers ? containers->items : kNoItems; }

const std::vector<Json::Member>& Json::HeldMembers() const { return containers ? containers->members : kNoMembers; }

// Null passes because Add and Set turn it into the wanted type. The callers ask only for Array or
// Object, which is why "an" fits the message.
void Json::Require(Type wanted) const {
  if (type != wanted && !IsNull()) ThrowNot("an " + ToLower(EnumName(wanted)));
}

void Json::ThrowNot(std::string_view wanted) const {
  constexpr std::size_t kLongestQuote = 60;
  throw Error(fmt::format("The JSON value {} is not {}", Dump().substr(0, kLongestQuote), wanted));
}

}  // namespace pebblor
