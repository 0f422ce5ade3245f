#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace pebblor {

/// Enrols a row map for the engine's reset. Only for maps of static lifetime.
class RowMapBase {
 public:
  RowMapBase(const RowMapBase&) = delete;
  RowMapBase& operator=(const RowMapBase&) = delete;

  virtual void Clear() = 0;

 protected:
  RowMapBase();
  ~RowMapBase() = default;
};

/// The rows of a table by id. It is walked as a list of rows, in file order, and the engine's reset empties it.
template <class Row>
class RowMap final : public RowMapBase {
 public:
  RowMap() = default;
  /// Rows that link to each other would keep each other for ever; `unlink` drops a row's links as it leaves.
  explicit RowMap(void (*unlink)(Row& row)) : unlink(unlink) {}

  /// The first row of an id wins: a later one is dropped.
  bool Add(const std::string& id, Ref<Row> row) {
    if (!byId.TryAdd(id, row)) return false;
    rows.Add(row);
    return true;
  }
  void Clear() override {
    if (unlink) {
      for (const Ref<Row>& row : rows) unlink(*row);
    }
    byId.Clear();
    rows.Clear();
  }

  bool Contains(std::string_view id) const { return byId.Contains(id); }
  /// Null for an unknown id.
  Ref<Row> Find(std::string_view id) const { return byId.Get(id); }
  /// Throws for an unknown id.
  Ref<Row> At(std::string_view id) const { return byId.At(id); }
  /// The first row whose field has the value, or null: `rows.FirstWith(&Row::key, key)`.
  template <class Member, class Value>
  Ref<Row> FirstWith(Member field, const Value& value) const {
    for (const Ref<Row>& row : rows) {
      if ((*row).*field == value) return row;
    }
    return nullptr;
  }
  template <class Member, class Value>
  List<Ref<Row>> AllWith(Member field, const Value& value) const {
    return rows.Where([&](const Ref<Row>& row) { return (*row).*field == value; });
  }

  const List<Ref<Row>>& Rows() const { return rows; }
  int Count() const { return rows.Count(); }
  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

 private:
  OrderedMap<std::string, Ref<Row>> byId;
  List<Ref<Row>> rows;
  void (*unlink)(Row& row) = nullptr;
};

}  // namespace pebblor
