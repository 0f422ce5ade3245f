#pragma once

#include <array>
#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class EventSlotRow;
class FeedbackPlayer;
class GameObject;
class GamepadPrompt;
class GearDetailPanel;
class Image;
class KeywordTooltipStack;
class PlaceDefinition;
class RelicDetailPanel;
class RunEvent;
class RunEventPool;
class SelectionGroup;
class TextLabel;
class UiButton;

/// The event that the player has settled on.
using OfferChosenHandler = Callback<void(Ref<RunEvent>)>;
using EventSlotClickedHandler = Callback<void(Ref<EventSlotRow>)>;

/// One corner of an event place: its pool, and the one event of it that is on offer now.
class EventSlotRow final : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  static constexpr float kSelectedScale = 1.03f;
  /// Events that the slot marks as out of the ordinary.
  static constexpr std::array<std::string_view, 3> kSpecialEventIds = {"stargazer", "comet-chase", "wishing-coin"};

  void Fill(Ref<RunEventPool> shown, int position);
  /// For the compendium: the pool alone, without picking an event.
  void ShowPool(Ref<RunEventPool> shown, int position);
  void Reset();
  void SetEmpty();
  void ClearPool() { pool = nullptr; }
  void SetSpecialMarker(Ref<RunEvent> shown);
  void SetClickedHandler(EventSlotClickedHandler handler) { onClicked = handler; }
  void Click();
  void SetSelected(bool selected) override;
  void Submit(bool pressed) override;
  void OnPointerClick(PointerEvent& pointer) override;

  Ref<RunEventPool> GetPool() const { return pool; }
  Ref<RunEvent> GetEvent() const { return event; }
  bool IsEmpty() const { return empty; }
  int GetIndex() const { return index; }

  Ref<Image> icon;
  Ref<TextLabel> title;
  Ref<GameObject> selectionFrame;
  Ref<GameObject> emptyMarker;
  Ref<FeedbackPlayer> pressFeedback;
  Ref<UiPanel> body;
  Ref<GameObject> specialMarker;

 private:
  Ref<RunEventPool> pool;
  Ref<RunEvent> event;
  EventSlotClickedHandler onClicked;
  bool empty = false;
  int index = 0;
};

/// The event screen's panel: the place, one slot for each of its event pools, and the chosen slot's event explained,
/// with the gear and relic it involves, above the button that takes it.
class OfferPanel final : public UiPanel {
 public:
  /// The title's text key; its format takes the place's name in quotes.
  static constexpr std::string_view kTitleKey = "EventPlaceTitle";
  static constexpr std::string_view kTitleOpening = "\u201c";
  static constexpr std::string_view kTitleClosing = "\u201d";
  static constexpr std::string_view kDescriptionSeparator = "\n";
  static constexpr std::string_view kDescriptionMarker = "\u2022 ";
  /// Said in place of the detail of a choice that the full pocket closes.
  static constexpr std::string_view kPocketFullKey = "RepairPocketFull";
  /// Said in its place when the pocket has a slot, but fewer than the choice gives potions.
  static constexpr std::string_view kPocketTooSmallKey = "PocketTooSmall";

  void Init();
  void Fill(Ref<PlaceDefinition> shownPlace, List<Ref<RunEventPool>> pools);
  void ResetSlots();
  void OnSlotClicked(Ref<EventSlotRow> slot);
  void BuildDescription(Ref<EventSlotRow> slot);
  void Confirm();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  void SetChosenHandler(OfferChosenHandler handler) { onChosen = handler; }
  Ref<EventSlotRow> GetSelectedSlot() const { return selectedSlot; }
  Ref<SelectionGroup> GetSelection() const { return selection; }

  Ref<Image> placeIcon;
  Ref<Image> descriptionImage;
  List<Ref<EventSlotRow>> slots;
  Ref<UiButton> confirmButton;
  Ref<GamepadPrompt> confirmPrompt;
  Ref<TextLabel> titleText;
  Ref<TextLabel> poolTitleText;
  Ref<TextLabel> eventExtraText;
  Ref<TextLabel> eventTitleText;
  Ref<TextLabel> descriptionText;
  Ref<GameObject> selectionContent;
  Ref<GameObject> placeholder;
  Ref<GameObject> eventFlagObject;
  Ref<GearDetailPanel> gearPanel;
  Ref<RelicDetailPanel> relicPanel;
  Ref<KeywordTooltipStack> tooltipStack;

 private:
  Ref<PlaceDefinition> place;
  Ref<EventSlotRow> selectedSlot;
  OfferChosenHandler onChosen;
  Ref<SelectionGroup> selection;
  /// The height that the chosen corner's picture was given where it was built.
  float pictureHeight = 0;
};

}  // namespace pebblor
