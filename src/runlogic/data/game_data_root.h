#pragma once

#include <string>

#include "engine/core/json.h"
#include "runlogic/framework/singleton.h"

namespace pebblor {

/// Loads every data table, each after the tables whose rows it links to. It outlives scene changes.
class GameDataRoot : public Singleton<GameDataRoot> {
 public:
  /// Throws at the first table that cannot load, naming the file, the record and the column. The game cannot go
  /// on without its tables, so this also ends the application, with that reason.
  void LoadAll();
  void Reload() { LoadAll(); }
  void ReloadUiTexts();
  bool IsLoaded() const { return loaded; }

  /// The texts of a list of segments, run together. Null gives the empty text.
  static std::string JoinRichText(const Json& segments);

  void Awake() override;

 private:
  bool loaded = false;
};

}  // namespace pebblor
