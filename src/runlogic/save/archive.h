#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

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

  template <class T>
  static Json ToJson(const T& value, Types types = Types::Plain) {
    // Writing changes nothing; Serialize is not const only because it also reads.
    return Archive(nullptr, types).Write(const_cast<T&>(value));
  }

  /// Throws when the JSON has the wrong shape, naming the way to the value: "SavedRun.Streams[2].Seed".
  template <class T>
  static void FromJson(const Json& json, T& value) {
    Read(json, value);
  }

  bool IsReading() const { return source != nullptr; }

  template <class T>
  Archive& Field(std::string_view key, T& value) {
    if (!IsReading()) {
      target.Set(key, Write(value));
    } else if (const Json* stored = source->Find(key)) {
      try {
        Read(*stored, value);
      } catch (const Error& error) {
        ThrowAt(key, error);
      }
    }
    return *this;
  }

 private:
  Archive(const Json* source, Types types) : source(source), types(types) {}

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
  static void Read(const Json& json, T& value) {
    if constexpr (std::is_same_v<T, Json>) {
      value = json;
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = json.AsText();
    } else if constexpr (std::is_same_v<T, bool>) {
      value = json.AsBool();
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      value = ReadWhole<T>(json);
    } else {
      RequireObject(json);
      Archive record(&json, Types::Plain);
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
  static void Read(const Json& json, Ref<T>& ref) {
    ref = nullptr;
    if (json.IsNull()) return;
    if constexpr (requires { T::CreateForLoad(json); }) {
      ref = T::CreateForLoad(json);
    } else {
      ref = New<T>();
    }
    Read(json, *ref);
  }

  template <class T>
  static void Read(const Json& json, std::optional<T>& value) {
    value.reset();
    if (!json.IsNull()) Read(json, value.emplace());
  }

  template <class T>
  static void Read(const Json& json, List<T>& list) {
    list.Clear();
    for (const Json& item : json.Items()) {
      list.Add(T());
      try {
        Read(item, list.Last());
      } catch (const Error& error) {
        ThrowAt(fmt::format("[{}]", list.Count() - 1), error);
      }
    }
  }

  template <class Key, class T>
  static void Read(const Json& json, OrderedMap<Key, T>& map) {
    // Read aside and indexed together, which a map of many entries needs; two keys may still read as one number.
    List<std::pair<Key, T>> read;
    read.Reserve(json.Count());
    ForEachEntry<Key>(json, [&](Key key, const Json& value) {
      read.Add({std::move(key), T()});
      Read(value, read.Last().second);
    });
    if (map.TryFill(std::move(read))) return;
    ForEachEntry<Key>(json, [&](Key key, const Json& value) { Read(value, map[key]); });
  }

  /// Each member with its key, as the map's key type; an error names the member.
  template <class Key, class Visit>
  static void ForEachEntry(const Json& json, const Visit& visit) {
    for (const Json::Member& member : json.Members()) {
      try {
        if constexpr (std::is_same_v<Key, std::string>) {
          visit(member.key, member.value);
        } else {
          visit(static_cast<Key>(ParseInt(member.key)), member.value);
        }
      } catch (const Error& error) {
        ThrowAt(member.key, error);
      }
    }
  }

  const Json* source;
  Types types;
  Json target;
};

}  // namespace pebblor
