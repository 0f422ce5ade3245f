#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class ConsumablePickEntry;
class ConsumablePoolEntry;
class GameObject;
class TextLabel;

/// The entry that was clicked, its row, and whether it was the selected one already.
using ConsumablePickHandler = Callback<void(Ref<ConsumablePickEntry>, Ref<ConsumablePoolEntry>, bool)>;

/// What the pick panel asks for: how many rows to draw, and a value that is passed on to the entries.
struct ConsumablePickRequest {
  int count = 0;
  int value = 0;
};

/// One pool row on offer before a fight.
class ConsumablePickEntry : public UiPanel, public IPointerClickHandler {
 public:
  void Bind(Ref<ConsumablePoolEntry> shown, ConsumablePickHandler handler, int value);
  void ShowRow(Ref<ConsumablePoolEntry> shown);
  void SetSelected(bool isSelected);
  bool Selected() const { return selected; }
  Ref<ConsumablePoolEntry> Row() const { return row; }
  void Click();
  void OnPointerClick(PointerEvent& event) override;

  Ref<TextLabel> titleText;
  Ref<TextLabel> descriptionText;
  Ref<GameObject> marker;

 private:
  Ref<ConsumablePoolEntry> row;
  ConsumablePickHandler onClicked;
  bool selected = false;
};

/// A few rows of the run's consumable pool before a fight: a first click selects one, a second starts the fight with
/// it beside the board.
class ConsumablePickPanel : public UiPanel {
 public:
  void Show(ConsumablePickRequest shown);
  void ClearSelection();
  void Deselect();
  void OnEntryClicked(Ref<ConsumablePickEntry> entry, Ref<ConsumablePoolEntry> row, bool alreadySelected);

  List<Ref<ConsumablePickEntry>> entries;

 private:
  Ref<ConsumablePickEntry> current;
  ConsumablePickRequest request;
};

}  // namespace pebblor
