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
class KeywordLabel;
class KeywordTooltipStack;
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

/// One deal of a dealer. A deal whose condition the run does not meet is greyed, and cannot be picked. While the
/// pointer or the pad is on it, the tooltips say what its mark and the icons of its words mean.
class DealEntryRow final : public UiPanel,
                           public ISelectableItem,
                           public IPointerClickHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler {
 public:
  using DealEntryHandler = Callback<void(Ref<CharacterDeal>)>;

  void Setup(Ref<CharacterDeal> shown);
  void SetUnavailable(bool value);
  void SetHandler(DealEntryHandler newHandler) { handler = newHandler; }
  void SetTooltipStack(Ref<KeywordTooltipStack> stack) { tooltips = stack; }
  void Choose();
  void ChooseUnchecked();
  void SetSelected(bool selected) override;
  void Submit(bool pressed) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnPointerEnter(PointerEvent& event) override;
  void OnPointerExit(PointerEvent& event) override;

  Color titleColor = Color::kWhite;
  Color unavailableTitleColor = Color::kWhite;
  Color backgroundColor = Color::kWhite;
  Color unavailableBackgroundColor = Color::kWhite;
  Ref<TextLabel> titleLabel;
  Ref<TextLabel> descriptionLabel;
  /// Sets the description as a rule text, which keeps the keywords of its icons and of the kind's mark.
  Ref<KeywordLabel> descriptionRules;
  Ref<DealKindBadge> kindBadge;
  Ref<GameObject> marker;
  Ref<Graphic> background;

 private:
  void ExplainKeywords(bool shown);

  DealEntryHandler handler;
  Ref<KeywordTooltipStack> tooltips;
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
  /// Explains the keywords of the row under the pointer or the pad.
  Ref<KeywordTooltipStack> tooltips;

 private:
  void OnDealChosen(Ref<CharacterDeal> deal);

  Ref<CharacterRequest> request;
  Callback<void()> onClosed;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
