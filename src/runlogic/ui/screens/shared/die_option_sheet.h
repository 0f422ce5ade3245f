#pragma once

#include <string>
#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class Die;
class DieDefinition;
class GameObject;
class Graphic;
class Image;
class TextLabel;
class UiButton;

/// The words of one option, and which of the die's pictures goes with it.
struct DieOption {
  std::string title;
  std::string description;
  int variant = 0;
};

/// One option concerning a die. A special one has colours of its own.
class DieOptionRow : public UiPanel {
 public:
  static constexpr std::string_view kButtonKey = "OptionChoose";

  /// Remembers the colours to which `SetTint` returns.
  void CaptureColours();
  void SetButtonText();
  void SetTooltipHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void HidePips();
  void Clear();
  void SetTint(bool special);

  /// The picture is the die's or, without one, the definition's.
  void ShowWithDie(Ref<Die> shown, Ref<DieDefinition> definition, const DieOption& option, bool special);
  /// With the steps that are left of the party's cycle.
  void ShowWithRemaining(Ref<DieDefinition> definition, const DieOption& option, bool special);
  void ShowWithPips(Ref<DieDefinition> definition, const DieOption& option, bool special);
  /// With a lit pip for each Geode of the party.
  void ShowWithKindCount(Ref<DieDefinition> definition, const DieOption& option, bool special);
  /// The button is there only for a party die, and is locked for the value 1.
  void ShowWithButton(int newValue, Ref<Die> shown, Ref<DieDefinition> definition, const DieOption& option,
                      bool special);

  Ref<Image> icon;
  Ref<TextLabel> titleText;
  Ref<KeywordLabel> descriptionLabel;
  Ref<TextLabel> extraText;
  List<Ref<Image>> pips;
  /// The pips' own colours, as the row was built.
  List<Color> pipColours;
  Ref<UiButton> button;
  List<Ref<Graphic>> tintGraphics;
  WeakRef<Object> owner;
  int value = 0;
  Ref<Die> die;

 private:
  /// The colours, picture and words of an option, from the definition pictured.
  void ShowOption(Ref<DieDefinition> pictured, const DieOption& option, bool special);
  void ShowPips(int lit);

  List<Color> tintColours;
};

/// The options of a die under the icon of its class: two in a list, and one for each of four classes.
class DieOptionSheet : public UiPanel {
 public:
  void Init();
  void SetOwner(Ref<Object> owner);
  void SetTooltipHandlers(KeywordTooltipHandler tooltip, KeywordsChangedHandler changed);
  void HideClassIcons() { ShowIcon(DieClass::None); }
  void ShowClassIcon(Ref<DieDefinition> definition);
  /// By the family that the die's rules belong to.
  void ShowClassIconOf(Ref<Die> die);

  OrderedMap<DieClass, Ref<GameObject>> classIcons;
  List<Ref<DieOptionRow>> rows;
  List<Ref<DieOptionRow>> classRows;

 private:
  void ShowIcon(DieClass shown);
};

}  // namespace pebblor
