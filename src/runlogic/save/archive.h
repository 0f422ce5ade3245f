#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"

namespace pebblor {

/// Carries a record to or from JSON, so that the record lists its saved fields once:
///
///   void Serialize(Archive& archive) { archive.Field("Coins", coins).Field("Dice", dice); }
///
/// A field may be a number, bool, enumerator, text, Json, optional, List, OrderedMap (by text or int), or a record
/// that has Serialize, by value or by Ref. A field that the JSON lacks keeps its value. A record that is read through
/// a Ref to its base class picks its own class with `static Ref<Base> CreateForLoad(const Json& stored)`.
class Archive {
 public:
  /// With Tagged, every record and collection is written with the name of its type. That form is never read back.
  enum class Types { Plain, Tagged };

  /// A stored value of another type than its field's, such as `true` for a number or null for a text, which the read
  /// took as what it could be read as rather than refusing the whole record.
  struct ConvertedField {
    /// The way to the field from the record that was read: "Tutorial.Completed".
    std::string field;
    std::string stored;
    std::string readAs;
  };

  /// The converted fields of one read: the first few of them, and how many there were.
  struct Conversions {
    static constexpr int kMostKept = 20;
    List<ConvertedField> first;
    int count = 0;
  };

  template <class T>
  static Json ToJson(const T& value, Types types = Types::Plain) {
    // Writing changes nothing; Serialize is not const only because it also reads.
    return Archive(nullptr, types).Write(const_cast<T&>(value));
  }

  /// Throws when the JSON has the wrong shape, naming the way to the value: "SavedRun.Streams[2].Seed". A value that
  /// can be read as its field's type though it is stored as another is read so, and noted in `conversions` if given.
  template <class T>
  static void FromJson(const Json& json, T& value, Conversions* conversions = nullptr) {
    Trail trail{conversions};
    Read(json, value, trail);
  }

  bool IsReading() const { return source != nullptr; }

  template <class T>
  Archive& Field(std::string_view key, T& value) {
    if (!IsReading()) {
      target.Set(key, Write(value));
    } else if (const Json* stored = source->Find(key)) {
      try {
        trail->steps.push_back({.key = key});
        Read(*stored, value, *trail);
        trail->steps.pop_back();
      } catch (const Error& error) {
        ThrowAt(key, error);
      }
    }
    return *this;
  }

 private:
  /// Where a read has got to, so that a converted value can be named by the way to it.
  struct Trail {
    struct Step {
      std::string_view key;
      /// Of a list's item, in place of a key.
      int index = -1;
    };

    void Note(const Json& stored, const Json& readAs);

    Conversions* conversions = nullptr;
    std::vector<Step> steps;
  };

  Archive(const Json* source, Types types, Trail* trail = nullptr) : source(source), types(types), trail(trail) {}

  Json NewObject(const std::type_info& type) const;
  Json WrapItems(Json items, const std::type_info& type) const;
  static void RequireObject(const Json& json);
  [[noreturn]] static void ThrowTooLarge(std::int64_t whole, std::size_t fieldBytes);
  /// Throws the error again with one more step in front of the way to the value that failed.
  [[noreturn]] static void ThrowAt(std::string_view step, const Error& error);

  template <class T>
  Json Write(T& value) const {
    if constexpr (std::is_constructible_v<Json, T>) {
      return Json(value);
    } else {
      Archive record(nullptr, types);
      record.target = NewObject(typeid(value));
      value.Serialize(record);
      return std::move(record.target);
    }
  }

  template <class T>
  Json Write(Ref<T>& ref) const {
    return ref ? Write(*ref) : Json();
  }

  template <class T>
  Json Write(std::optional<T>& value) const {
    return value ? Write(*value) : Json();
  }

  template <class T>
  Json Write(List<T>& list) const {
    Json items = Json::Array();
    for (int i = 0; i < list.Count(); ++i) items.Add(Write(list[i]));
    return WrapItems(std::move(items), typeid(list));
  }

  template <class Key, class T>
  Json Write(OrderedMap<Key, T>& map) const {
    Json members = NewObject(typeid(map));
    for (auto& [key, value] : map) members.Set(Json(key).AsText(), Write(value));
    return members;
  }

  template <class T>
  static void Read(const Json& json, T& value, Trail& trail) {
    if constexpr (std::is_same_v<T, Json>) {
      value = json;
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = json.AsText();
      if (!json.IsText()) trail.Note(json, Json(value));
    } else if constexpr (std::is_same_v<T, bool>) {
      value = json.AsBool();
      if (!json.IsBool()) trail.Note(json, Json(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(json.AsDouble());
      // A number that JSON cannot hold, such as an infinity, is stored as a text.
      if (!json.IsNumber() && !(json.IsText() && !std::isfinite(value))) trail.Note(json, Json(value));
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      value = ReadWhole<T>(json);
      if (!json.IsInteger()) trail.Note(json, Json(value));
    } else {
      RequireObject(json);
      Archive record(&json, Types::Plain, &trail);
      value.Serialize(record);
    }
  }

  /// A number too large for its field is damage: wrapped round, it would be another number.
  template <class T>
  static T ReadWhole(const Json& json) {
    using Stored = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
    const std::int64_t whole = json.AsInt64();
    if (!std::in_range<Stored>(whole)) ThrowTooLarge(whole, sizeof(Stored));
    return static_cast<T>(whole);
  }

  template <class T>
  static void Read(const Json& json, Ref<T>& ref, Trail& trail) {
    ref = nullptr;
    if (json.IsNull()) return;
    if constexpr (requires { T::CreateForLoad(json); }) {
      ref = T::CreateForLoad(json);
    } else {
      ref = New<T>();
    }
    Read(json, *ref, trail);
  }

  template <class T>
  static void Read(const Json& json, std::optional<T>& value, Trail& trail) {
    value.reset();
    if (!json.IsNull()) Read(json, value.emplace(), trail);
  }

  template <class T>
  static void Read(const Json& json, List<T>& list, Trail& trail) {
    // Null is read as no items; a list is always stored as an array.
    if (json.IsNull()) trail.Note(json, Json::Array());
    list.Clear();
    for (const Json& item : json.Items()) {
      list.Add(T());
      try {
        trail.steps.push_back({.index = list.Count() - 1});
        Read(item, list.Last(), trail);
        trail.steps.pop_back();
      } catch (const Error& error) {
        ThrowAt(fmt::format("[{}]", list.Count() - 1), error);
      }
    }
  }

  template <class Key, class T>
  static void Read(const Json& json, OrderedMap<Key, T>& map, Trail& trail) {
    if (json.IsNull()) trail.Note(json, Json::Object());
    // Read aside and indexed together, which a map of many entries needs; two keys may still read as one number.
    // Only the first pass notes what it converts: the second reads the same values again.
    List<std::pair<Key, T>> read;
    read.Reserve(json.Count());
    ForEachEntry<Key>(json, trail, [&](Key key, const Json& value) {
      read.Add({std::move(key), T()});
      Read(value, read.Last().second, trail);
    });
    if (map.TryFill(std::move(read))) return;
    Trail quiet;
    ForEachEntry<Key>(json, quiet, [&](Key key, const Json& value) { Read(value, map[key], quiet); });
  }

  /// Each member with its key, as the map's key type; an error names the member.
  template <class Key, class Visit>
  static void ForEachEntry(const Json& json, Trail& trail, const Visit& visit) {
    for (const Json::Member& member : json.Members()) {
      try {
        trail.steps.push_back({.key = member.key});
        if constexpr (std::is_same_v<Key, std::string>) {
          visit(member.key, member.value);
        } else {
          visit(static_cast<Key>(ParseInt(member.key)), member.value);
        }
        trail.steps.pop_back();
      } catch (const Error& error) {
        ThrowAt(member.key, error);
      }
    }
  }

  const Json* source;
  Types types;
  /// While reading: where the read has got to.
  Trail* trail = nullptr;
  Json target;
};

}  // namespace pebblor
