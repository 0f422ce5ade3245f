#pragma once

#include "engine/core/callback.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class Component;
class Die;
class DieDefinition;
class DieUpgradeDefinition;
class GameObject;
class Gear;
class Image;
class TextLabel;

/// The picture of an upgrade's number. A Geode's upgrade has a picture of its own, whatever its number.
class NumberBadgePanel : public UiPanel {
 public:
  void ShowNumber(int number, Ref<Die> die);
  void ShowNumber(int number, Ref<DieDefinition> definition);
  /// The number of the upgrade row. Nothing shows a die's badge by a row, so there is no form of this for a die.
  void ShowNumber(Ref<DieUpgradeDefinition> upgrade, Ref<DieDefinition> definition);
  void Hide();

  Ref<Image> badge;
  /// Stands in for a number.
  Ref<GameObject> emptyObject;
  Ref<GameObject> numberObject;

 private:
  void ShowFor(int number, DieClass dieClass);
};

/// A gear's picture, which is switched off while there is no gear.
class GearIcon : public UiPanel {
 public:
  void SetGear(Ref<Gear> shown);
  void SetFrameEnabled(bool on) { frame->SetEnabled(on); }
  void RaiseHandler(Ref<Object> first, Ref<Object> second) { handler(first, second); }

  Ref<Image> icon;
  Ref<Component> frame;
  Ref<Gear> gear;
  Callback<void(Ref<Object>, Ref<Object>)> handler;
};

/// A gear's picture in a frame that comes and goes with it.
class GearSlotIcon : public UiPanel {
 public:
  void Show(Ref<Gear> gear);
  void Hide();
  void RaiseHandler(Ref<Object> value) { handler(value); }

  Ref<GameObject> frame;
  Ref<Image> icon;
  Callback<void(Ref<Object>)> handler;
};

/// The name and the picture of a class or a category of dice.
class DieClassLabel : public UiPanel {
 public:
  void SetClass(DieClass dieClass);
  void SetCategory(DieCategory category);

  Ref<TextLabel> label;
  Ref<Image> icon;
};

}  // namespace pebblor
