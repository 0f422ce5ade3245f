#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Button;
class PlaceDefinition;
class PlaceUnlockPanel;
class TextLabel;
class UnlockGroup;
class UnlockGroupEntry;

using GroupAddHandler = Callback<void(Ref<UnlockGroup>)>;
using GroupRemoveHandler = Callback<void(Ref<UnlockGroup>)>;

/// One unlock group of the game, with buttons that add it to the chosen place or take it away.
class UnlockGroupItem : public UiPanel {
 public:
  void WireButtons();
  void SetGroup(Ref<UnlockGroup> shown);
  void SetCallbacks(GroupAddHandler add, GroupRemoveHandler remove);
  void OnAddClicked();
  void OnRemoveClicked();
  void Hide() { SetShown(false); }

  Ref<UnlockGroupEntry> badge;
  Ref<Button> addButton;
  Ref<Button> removeButton;
  Ref<UnlockGroup> group;
  GroupAddHandler onAdd;
  GroupRemoveHandler onRemove;
};

/// The route editor's view of the chosen place: its title and the unlock groups that the save holds there, which the
/// developer may change and save.
class PlaceContentPanel : public UiPanel {
 public:
  static constexpr char kNoSelection[] = "Choose a place";

  void Init();
  void Select(Ref<PlaceDefinition> place);
  void AddGroup(Ref<UnlockGroup> group);
  void RemoveGroup(Ref<UnlockGroup> group);
  void Save();
  void HideAll();

  Ref<TextLabel> titleLabel;
  Ref<Button> saveButton;
  Ref<PlaceUnlockPanel> unlockPanel;
  List<Ref<UnlockGroupItem>> items;
  Ref<PlaceDefinition> selectedPlace;
};

}  // namespace pebblor
