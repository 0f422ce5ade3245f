#pragma once

#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/compendium/compendium_tab.h"

namespace pebblor {

class GamepadPrompt;
class Image;
class SelectionGroup;
class TextLabel;
class UnlockDefinition;
class UnlockGroup;

/// One of the things that an unlock brings, open or locked on its own.
class UnlockItemCell final : public UiPanel {
 public:
  void Reset() { SetLocked(false); }
  void SetLocked(bool locked);
  void Bind(Ref<UnlockGroup> item);

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<GameObject> lockOverlay;
};

/// The picture of an unlock.
class UnlockPicture final : public UiPanel {
 public:
  void Bind(Ref<UnlockGroup> item);
  void SetLocked(bool locked) { lockOverlay->SetActive(locked); }
  void Unlock() { SetLocked(false); }

  Ref<Image> image;
  Ref<GameObject> lockOverlay;
};

/// An unlock: its picture, texts and items, and the dice that it brings, which the gamepad can enter.
class UnlockDetailPanel final : public UiPanel {
 public:
  void Init();
  void SetDieCellAction(Callback<void(Ref<CatalogueIconCell>)> action);
  void Show(Ref<UnlockDefinition> definition);
  void ShowLocked();
  bool HasDice() const;
  void HideCells();
  Ref<SelectionGroup> DiceGroup() const { return diceGroup; }

  Ref<TextLabel> title;
  Ref<Image> headerIcon;
  Ref<TextLabel> description;
  Ref<UnlockPicture> picture;
  List<Ref<UnlockItemCell>> itemCells;
  List<Ref<CatalogueIconCell>> dieCells;
  Ref<GamepadPrompt> submitPrompt;
  Ref<GameObject> lockBanner;

 private:
  Ref<SelectionGroup> diceGroup;
};

/// An unlock in the unlock tab's grid; its title stays hidden while it is locked.
class UnlockEntryCell final : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  Ref<UnlockDefinition> Definition() const { return definition; }
  void HideMarker() { SetMarker(false); }
  void SetHandlers(Callback<void(Ref<UnlockEntryCell>)> select, Callback<void(Ref<UnlockEntryCell>)> submit);
  void Bind(Ref<UnlockDefinition> row);
  void Refresh();
  void SetMarker(bool on) { marker->SetActive(on); }
  /// Quiet while the unlock's dice hold the focus.
  void SetMarkerQuiet(bool quiet) { QuietenMark(markerFader, quiet); }
  void SetLocked(bool lock);
  bool IsLocked() const { return locked; }

  void OnPointerClick(PointerEvent& event) override;
  void Choose() { selectAction(this); }
  void SetSelected(bool selected) override;
  void Submit(bool) override { submitAction(this); }

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<GameObject> lockOverlay;
  Ref<GameObject> marker;
  /// Optional: fades the marker for its quiet look.
  Ref<CanvasGroup> markerFader;

 private:
  Ref<UnlockDefinition> definition;
  bool locked = true;
  Callback<void(Ref<UnlockEntryCell>)> selectAction;
  Callback<void(Ref<UnlockEntryCell>)> submitAction;
};

/// Five unlocks of the world's ground, and what each of them brings.
class CompendiumUnlockTab final : public CompendiumTab {
 public:
  /// The unlocks, by key, in the order of the grid.
  static constexpr std::string_view kKeys[] = {"Barren", "Bramble", "Blossom", "Crystal", "Cinder"};

  void Init() override;
  void SetDieJumpHandler(Callback<void(Ref<CatalogueIconCell>)> action) override { detail->SetDieCellAction(action); }
  void SetDieCellAction(Callback<void(Ref<CatalogueIconCell>)> action) { detail->SetDieCellAction(action); }
  void OnShown() override;
  bool OnInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void OnEntrySelected(Ref<UnlockEntryCell> entry);
  void OnEntrySubmitted(Ref<UnlockEntryCell> entry);
  Ref<UnlockEntryCell> CurrentEntry() const { return currentEntry; }
  bool DiceHaveFocus() const;
  bool CancelStaysInTab() const override { return DiceHaveFocus(); }

  List<Ref<UnlockEntryCell>> entries;
  Ref<UnlockDetailPanel> detail;

 private:
  void Build();

  Ref<UnlockEntryCell> currentEntry;
  Ref<SelectionGroup> entryGroup;
  Ref<SelectionGroup> activeGroup;
};

}  // namespace pebblor
