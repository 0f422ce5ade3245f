#pragma once

#include <string>

#include "engine/core/json.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

/// Loads every data table, each after the tables whose rows it links to. It outlives scene changes.
class GameDataRoot : public Singleton<GameDataRoot> {
 public:
  /// Throws at the first table that cannot load, naming the file, the record and the column.
  void LoadAll();
  void Reload() { LoadAll(); }
  void ReloadUiTexts();
  bool IsLoaded() const { return loaded; }
  /// Why the last load failed; empty if it did not.
  const std::string& LoadError() const { return loadError; }

  /// The texts of a list of segments, run together. Null gives the empty text.
  static std::string JoinRichText(const Json& segments);

  void Awake() override;

 private:
  bool loaded = false;
  std::string loadError;
};

}  // namespace pebblor
