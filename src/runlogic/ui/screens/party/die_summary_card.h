#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Component;
class Die;
class DieDefinition;
class GameObject;
class Gear;
class Image;
class TextLabel;

/// One upgrade of a die, in colour if it is the one taken.
class UpgradePip : public UiPanel, public IPointerClickHandler {
 public:
  /// Hides without a definition.
  void Show(Ref<DieDefinition> definition, int level, bool current);
  void Hide() { SetActiveIfChanged(false); }
  void Click();
  void OnPointerClick(PointerEvent& event) override;

  Ref<Image> image;
  Callback<void()> onClick;
};

/// A pip for each upgrade that a die has taken or could take.
class UpgradePipRow : public UiPanel {
 public:
  void SetHandlers(Callback<void()> onClick);
  void ShowUpgrades(Ref<Die> die);
  void HideAll();

  List<Ref<UpgradePip>> pips;
};

class DieSummaryCard;

/// `fromCard` is false for a click on a pip; `value` is what `Activate` was given.
using DieSummaryHandler = Callback<void(Ref<DieSummaryCard> card, bool fromCard, bool value)>;

/// A party die in brief: its class, its gear, its seals and its upgrades.
class DieSummaryCard : public UiPanel, public IPointerClickHandler {
 public:
  void Show(Ref<Die> shown);
  void Clear();
  void SetHandler(DieSummaryHandler handler);
  void SetBadgeShown(bool shown);
  /// With `force`, it gets past a tutorial that points elsewhere.
  void Activate(bool value, bool force);
  void OnPointerClick(PointerEvent& event) override;

  Ref<TextLabel> nameText;
  Ref<Image> classIcon;
  Ref<Component> definitionClassMarker;
  Ref<Image> portrait;
  Ref<GameObject> badge;
  Ref<Image> gearIcon;
  Ref<Image> gearCategoryIcon;
  /// Shown on a die that takes no gear.
  Ref<GameObject> flagMarker;
  Ref<UpgradePipRow> pips;
  Ref<GameObject> sealedMarker;
  Ref<Die> die;

 private:
  void ShowGear(Ref<Gear> gear);

  DieSummaryHandler onActivated;
};

}  // namespace pebblor
