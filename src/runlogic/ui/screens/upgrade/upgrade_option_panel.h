#pragma once

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"

namespace pebblor {

class DieDefinition;
class DieSheetPanel;
class DieUpgradeDefinition;
class GameObject;
class Graphic;
class HoldButton;
class Image;
class KeywordTooltipStack;
class NumberBadgePanel;
class ScrollView;
class SelectionGroup;

/// One upgrade that a die can take, shown against what the die is now. Holding it for a second confirms it. Its
/// keywords are explained while it has the focus or the pointer: a line under the pointer explains its own, and
/// anywhere else on the card all of the card's. The trait's "Same trait" tag says what it means beside itself, and the
/// card's tips, which stand far off in a corner, make way for those words.
class UpgradeOptionPanel : public UiPanel,
                           public ISelectableItem,
                           public IPointerEnterHandler,
                           public IPointerExitHandler {
 public:
  using Handler = Callback<void(Ref<UpgradeOptionPanel>)>;

  static constexpr float kHoldSeconds = 1;

  void Init();
  void SetHandlers(Callback<void(Ref<DieUpgradeDefinition>)> confirmed, Handler pressStarted, Handler pressCancelled);
  void SetTooltipStack(Ref<KeywordTooltipStack> stack);
  void Show(Ref<DieDefinition> shown, Ref<DieUpgradeDefinition> upgrade);
  void Reset();

  /// Lights the option up while it is held.
  void SetActiveState(bool on);
  Color PressedColor() const;
  void SetHintShown(bool shown);
  void SetDimmed(bool dimmed);

  /// Works on the focus among the option's trait and faces. The option has no focus hooks of its own for that focus:
  /// the upgrade panel moves between options by their selected state, and nothing hands an option the panel focus.
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  void SetSelected(bool focused) override;
  void Submit(bool pressed) override;
  void OnPointerEnter(PointerEvent&) override;
  void OnPointerExit(PointerEvent&) override;

  Ref<DieSheetPanel> detail;
  /// Holds the faces, which scroll where they say more than the card has room for.
  Ref<ScrollView> facesView;
  Ref<HoldButton> holdButton;
  List<Ref<Graphic>> tintGraphics;
  /// Shown while the option is held; upside down for a Geode.
  Ref<Image> arrow;
  /// Hidden for a Geode.
  List<Ref<GameObject>> normalObjects;
  /// Shown while the option has the focus.
  Ref<GameObject> tooltipObject;
  Ref<NumberBadgePanel> normalBadge;
  Ref<NumberBadgePanel> specialBadge;
  Ref<GameObject> dimObject;
  Ref<GameObject> hintObject;

 private:
  void OnHoldStarted();
  void OnHoldCancelled();
  void OnHoldCompleted();
  /// What a line of the card asks for, as the pointer comes onto it or leaves it, or the focus moves among the lines.
  void OnLineTooltip(KeywordRows rows, bool show);
  void OnTagNotePointed(bool shown);
  /// Shows or hides the notes on every keyword of the card, beside the card: the stack stands beside the words it
  /// explained last, and before any, in the screen's far corner.
  void ExplainCard(bool shown);

  Ref<DieDefinition> definition;
  Ref<DieUpgradeDefinition> row;
  Callback<void(Ref<DieUpgradeDefinition>)> onConfirmed;
  Handler onPressStarted;
  Handler onPressCancelled;
  Ref<SelectionGroup> innerSelection;
  Ref<KeywordTooltipStack> tooltips;
  bool pointedAt = false;
  bool tagNoteShown = false;
  /// Whether the pointer or the focus is on one of the card's lines.
  bool linePointed = false;
};

}  // namespace pebblor
