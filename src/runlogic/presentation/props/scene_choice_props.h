#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/framework/cached_behaviour.h"

namespace pebblor {

class Animator;
class ConsumableDefinition;
class ConsumablePoolEntry;
class ConsumableTextPanel;
class Die;
class DieDefinition;
class DieInfoOverlay;
class DieClassLabel;
class GearDefinition;
class GearOfferSlot;
class ScriptCommand;
class TextLabel;
class Transform;
class UiButton;
class UiPanel;

// A run's choices set out in the scene rather than on a pick screen: a row of items around an anchor, of which one at
// a time is highlighted, and a confirming pick that writes the choice into the run.
// No run of ours sets a choice out in the scene: every pick of dice, gear and consumables has a screen of its own, so
// these are met only on the gallery's page of scene choices.

/// Lays `count` items out in a row centred on the anchor, a spacing apart. Only x changes; every item is placed.
template <class Item>
void LayOutRow(const List<Ref<Item>>& items, Ref<Transform> anchor, float spacing, int count);

/// One thing on offer. A click tells the owner, who decides what it means.
class ChoiceItem : public CachedBehaviour, public IPointerClickHandler {
 public:
  static constexpr std::string_view kChoiceSelectedFlag = "ChoiceSelected";

  void SetSelected(bool value);
  bool IsSelected() const { return selected; }
  /// Only while the player may act.
  virtual bool MayBeClicked() const;
  void OnPointerClick(PointerEvent& event) override;

  Ref<Animator> animator;
  Callback<void()> onClicked;

 private:
  bool selected = false;
};

/// A gear for sale in the scene.
class GearChoiceItem : public ChoiceItem {
 public:
  void Show(Ref<GearDefinition> shown, Ref<Object> extra, float discount);
  void SetSelectable(bool value);
  bool IsSelectable() const { return selectable; }
  /// Pays for the gear, when it is selectable and selected.
  bool TryBuy();

  Ref<GearOfferSlot> card;
  Ref<GearDefinition> row;
  Ref<Object> data;

 private:
  bool selectable = false;
};

/// A consumable on offer in the scene.
class ConsumableChoiceItem : public ChoiceItem {
 public:
  void Show(Ref<ConsumablePoolEntry> shown, Ref<Object> extra);

  Ref<ConsumableTextPanel> panel;
  Ref<ConsumablePoolEntry> row;
  Ref<Object> data;
};

/// The two texts of a consumable.
class ConsumableTextPanel : public CachedBehaviour {
 public:
  void Show(Ref<ConsumablePoolEntry> row);

  Ref<TextLabel> titleText;
  Ref<TextLabel> descriptionText;
};

using ClassPickedHandler = Callback<void(DieClass, DieCategory)>;

/// A class of dice, or a category, to be picked.
class ClassPickItem : public CachedBehaviour {
 public:
  void ShowClass(DieClass shown);
  void ShowCategory(DieCategory shown);
  void Pick() { onPicked(dieClass, dieCategory); }

  Ref<DieClassLabel> badge;
  DieClass dieClass = DieClass::None;
  DieCategory dieCategory = DieCategory::None;
  ClassPickedHandler onPicked;
};

/// A consumable that the player may take for nothing.
class ConsumableOfferItem : public CachedBehaviour {
 public:
  void Show(Ref<ConsumableDefinition> shown);
  /// Adds the consumable and leaves, if the player can carry it.
  void Take();

  Ref<UiButton> button;
  /// Names the consumable, where the scene has room for it.
  Ref<TextLabel> titleText;
  Ref<ConsumableDefinition> row;
};

class PartyDieItem;
using PartyDiePickedHandler = Callback<void(Ref<PartyDieItem>, Ref<Die>)>;

/// One die of the party, by name.
class PartyDieItem : public CachedBehaviour {
 public:
  static constexpr std::string_view kListHighlightFlag = "ListHighlight";

  void Show(Ref<Die> shown);
  void SetHighlighted(bool value);
  void Pick() { onPicked(this, die); }
  void Hide();

  Ref<Animator> animator;
  Ref<TextLabel> label;
  /// The label's dark look, shown while the item is not highlighted.
  Ref<UiPanel> darkLabel;
  Ref<Die> die;
  PartyDiePickedHandler onPicked;
};

/// The parts that the three choice props share: the selection, the row and the shown command.
template <class Item>
class ChoicePropBase : public CachedBehaviour {
 public:
  static constexpr float kDefaultSpacing = 0.4f;

  void ClearSelection();
  void Deselect();
  void Layout(int count) { LayOutRow(items, anchor, spacing, count); }
  Ref<Item> Current() const { return current; }

  List<Ref<Item>> items;
  Ref<Transform> anchor;
  float spacing = kDefaultSpacing;

 protected:
  /// Shows the first `count` items and hides the rest, then lays them out.
  void ShowFirst(int count);
  /// The first step of a pick: the item becomes the highlighted one.
  void Highlight(Ref<Item> item);

  Ref<Item> current;
  Ref<ScriptCommand> command;
};

/// What a confirming pick of a die does.
enum class DiePickKind {
  /// The die is the run's choice, and the run goes on.
  Take,
  /// The dice become the encounter's offers.
  Offer,
  /// The run starts the encounter of the shown command, whose win then moves the run's counter on.
  Encounter,
};

/// Dice to choose from. A pick that is not confirmed shows the die through the preview callback.
class ChoiceProp : public ChoicePropBase<ChoiceItem> {
 public:
  void Setup(Callback<void(Ref<Object>)> preview);
  /// The command's dice, one item each.
  void Show(Ref<ScriptCommand> shown);
  void Pick(Ref<ChoiceItem> item, Ref<Die> value, bool confirm);
  /// Makes the dice the encounter's offers and, with a command shown, starts the command's fight.
  void SetOffers(const List<Ref<Die>>& offered);

  const List<Ref<Die>>& Dice() const { return dice; }

  DiePickKind pickKind = DiePickKind::Take;

 private:
  void Confirm(Ref<Die> value);
  void Take(Ref<Die> value);

  Callback<void(Ref<Object>)> onPreview;
  List<Ref<Die>> dice;
};

/// Gear for sale, or gear to take into the next encounter.
class GearChoiceProp : public ChoicePropBase<GearChoiceItem> {
 public:
  void Start() override;
  /// The command's gear.
  void Show(Ref<ScriptCommand> shown);
  /// As many as the command counts, drawn from the run's gear pool.
  void ShowDrawn(Ref<ScriptCommand> shown);
  /// Buys the gear on confirmation, after which the others can no longer be had.
  void Pick(Ref<GearChoiceItem> item, Ref<GearDefinition> value, bool confirm);
  /// Keeps the gear for the encounter of the shown command, which starts on confirmation.
  void PickForEncounter(Ref<GearChoiceItem> item, Ref<GearDefinition> value, bool confirm);

  Ref<UiButton> continueButton;

 private:
  void ShowRows(const List<Ref<GearDefinition>>& rows, int count);
};

/// Consumables to take into the next encounter.
class ConsumableChoiceProp : public ChoicePropBase<ConsumableChoiceItem> {
 public:
  /// As many as the command counts, drawn from the common ones.
  void Show(Ref<ScriptCommand> shown);
  void Pick(Ref<ConsumableChoiceItem> item, Ref<ConsumablePoolEntry> value, bool confirm);
};

/// Consumables free for the taking. The shop's row of consumables already bears the name of a consumable offer row.
class FreeConsumableRow : public CachedBehaviour {
 public:
  void Show(Ref<ScriptCommand> shown);

  List<Ref<ConsumableOfferItem>> items;
};

/// Three classes, or three categories, of dice to pick from.
class ClassPickProp : public CachedBehaviour {
 public:
  static constexpr int kChoices = 3;

  void Start() override;
  void SetPickedHandler(ClassPickedHandler handler) { onPicked = handler; }
  void RollClasses();
  void RollCategories();

  List<Ref<ClassPickItem>> items;

 private:
  ClassPickedHandler onPicked;
};

/// The party's dice as a list of names, one of them highlighted.
class PartyDieList : public CachedBehaviour {
 public:
  void Start() override { Wire(); }
  void Wire();
  /// Shows the party and gives its size.
  int Refresh();
  void Highlight(Ref<Die> die);
  void HideAll();
  void OnItemPicked(Ref<PartyDieItem> item, Ref<Die> die);

  List<Ref<PartyDieItem>> items;
  PartyDiePickedHandler onPicked;

 private:
  Ref<PartyDieItem> current;
};

/// A close button whose action its owner gives.
class ClosePanel : public CachedBehaviour {
 public:
  void Init();
  void SetCloseAction(Callback<void()> action) { onClose = action; }

  Ref<UiButton> closeButton;

 private:
  Callback<void()> onClose;
};

/// Shows a die's info, alone or beside the party's list, where another die can be chosen.
class DieInspector : public CachedBehaviour {
 public:
  void Init();
  void SetCloseAction(Callback<void()> action);
  void ShowDie(Ref<Die> die);
  void ShowDieWithList(Ref<Die> die);
  void OnListPicked(Ref<PartyDieItem> item, Ref<Die> die);

  Ref<DieInfoOverlay> overlay;
  Ref<DieInfoOverlay> sideOverlay;
  Ref<PartyDieList> list;
  Ref<ClosePanel> closePanel;
};

/// What the scene asks to open the inspector.
class DieInspectorLauncher : public CachedBehaviour {
 public:
  void Start() override;
  void ShowDie(Ref<Die> die) { inspector->ShowDie(die); }
  void ShowDieWithList(Ref<Die> die) { inspector->ShowDieWithList(die); }

  Ref<DieInspector> inspector;
};

}  // namespace pebblor
