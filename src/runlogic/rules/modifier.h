#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace pebblor {

class ModifierDefinition;
class SaveRecord;

/// A rule of the run that is a list of effect entries and the text on a goal card. A few kinds keep state and rewrite
/// their entries.
class Modifier : public Object {
 public:
  /// Where the save record holds the key of the row.
  static constexpr std::string_view kDefinitionSaveKey = "modifier";

  explicit Modifier(Ref<ModifierDefinition> row) : definition(row) {}

  /// The factory, once, for the special kinds only. Nothing by default.
  virtual void Init() {}
  /// Executes the row's entries in order, with `context` as their source.
  virtual void Apply(Ref<Object> context);
  /// For a kind that acts on its own occasion, and for one that gets stronger. Nothing by default.
  virtual void OnTrigger(Ref<Object> context) {}
  virtual void Grow() {}

  /// A record under `id`, to which a kind adds its values.
  virtual Ref<SaveRecord> ToSaveRecord();
  virtual void LoadSaveRecord(Ref<SaveRecord> record) {}

  /// A goal card, when it is given the modifier and when it refreshes its text. Both are the row's by default.
  virtual std::string Description();
  virtual std::string DescriptionAlt();

  std::string id;
  Ref<ModifierDefinition> definition;
};

}  // namespace pebblor
