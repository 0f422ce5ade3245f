#pragma once

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"

namespace pebblor {

class CharacterDeal;
class CharacterRequest;
class Component;
class GameObject;
class Graphic;
class SelectionGroup;
class TextLabel;

/// The marks of what kind of deal a row shows, greyed with it when the deal cannot be picked.
class DealKindBadge final : public UiPanel {
 public:
  /// A trade shows the first mark, a gift the second.
  void ShowKind(Ref<CharacterDeal> deal);
  void SetUnavailable(bool unavailable);
  void HideKinds();

  Color normalColor = Color::kWhite;
  Color unavailableColor = Color::kWhite;
  Ref<Graphic> firstKindIcon;
  Ref<Graphic> secondKindIcon;
  /// Enabled while the deal can be picked.
  Ref<Component> availability;
};

/// One deal of a dealer. A deal whose condition the run does not meet is greyed, and cannot be picked.
class DealEntryRow final : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  using DealEntryHandler = Callback<void(Ref<CharacterDeal>)>;

  void Setup(Ref<CharacterDeal> shown);
  void SetUnavailable(bool value);
  void SetHandler(DealEntryHandler newHandler) { handler = newHandler; }
  void Choose();
  void ChooseUnchecked();
  void SetSelected(bool selected) override;
  void Submit(bool pressed) override;
  void OnPointerClick(PointerEvent& event) override;

  Color titleColor = Color::kWhite;
  Color unavailableTitleColor = Color::kWhite;
  Color backgroundColor = Color::kWhite;
  Color unavailableBackgroundColor = Color::kWhite;
  Ref<TextLabel> titleLabel;
  Ref<TextLabel> descriptionLabel;
  Ref<DealKindBadge> kindBadge;
  Ref<GameObject> marker;
  Ref<Graphic> background;

 private:
  DealEntryHandler handler;
  Ref<CharacterDeal> deal;
  bool unavailable = false;
};

/// Lists a dealer's deals, and reports the player's pick to the run.
class DealPanel final : public UiPanel {
 public:
  void Init();
  /// Called for a deal that has no reply.
  void SetClosedHandler(Callback<void()> handler) { onClosed = handler; }
  Ref<SelectionGroup> Show(Ref<CharacterRequest> shown);
  void Hide();
  void CompleteRequest();
  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;

  List<Ref<DealEntryRow>> rows;

 private:
  void OnDealChosen(Ref<CharacterDeal> deal);

  Ref<CharacterRequest> request;
  Callback<void()> onClosed;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
