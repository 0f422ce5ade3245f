#pragma once

#include <string_view>

#include "engine/ui/pointer_events.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/selectable_item.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/hub/hub_page.h"

namespace pebblor {

class Animator;
class GamepadPrompt;
class GearDefinition;
class HubCommandDetails;
class KeywordLabel;
class KeywordLabelPanel;
class KeywordTooltipStack;
class RelicCard;
class RelicDefinition;
class SelectionGroup;
class TextLabel;
class UiButton;

enum class ChoiceKind { Item = 0, PartySlot = 1 };

/// One reward that the seeded choice can offer: a gear, a relic, or a further place in the party.
struct ChoiceCandidate {
  Ref<GearDefinition> gear;
  Ref<RelicDefinition> relic;
  ChoiceKind kind = ChoiceKind::Item;
};

/// The face of a choice card that offers a place in the party.
class PartySlotCard : public UiPanel {
 public:
  static constexpr std::string_view kTitleKey = "PartySlotTitle";
  static constexpr std::string_view kDescriptionKey = "PartySlotText";

  void Show(ChoiceKind kind);

  Ref<TextLabel> title;
  Ref<KeywordLabel> description;
};

/// Shows one candidate, on whichever of its three faces fits.
class ChoiceCard : public UiPanel, public ISelectableItem, public IPointerClickHandler {
 public:
  void Reset();
  void BindKeywordHandlers(Ref<KeywordTooltipStack> stack);
  /// The save counts the gear or relic as seen.
  void Show(const ChoiceCandidate& shown);
  void HideFaces();
  void SetChosen(bool chosen) { highlight->SetActive(chosen); }
  void SetVeil(bool on) { veil->SetActive(on); }
  const ChoiceCandidate& GetCandidate() const { return candidate; }

  void SetSelected(bool focused) override;
  void Submit(bool) override { onClick(this); }
  void OnPointerClick(PointerEvent& event) override;

  Ref<RelicCard> relicFace;
  Ref<KeywordLabelPanel> gearFace;
  Ref<PartySlotCard> partySlotFace;
  Ref<GameObject> highlight;
  Ref<GameObject> veil;
  Ref<GameObject> focusFrame;
  Callback<void(Ref<ChoiceCard>)> onClick;

 private:
  ChoiceCandidate candidate;
};

/// The hub's first step, after the chain that ends the first map: one reward out of three, drawn from the run's seed.
class SeededChoicePanel : public HubStepPanel {
 public:
  static constexpr int kCardCount = 3;
  static constexpr int kMetaPoints = 100;
  static constexpr std::string_view kMetaPointsReasonKey = "CounterStardustWithTheGift";
  static constexpr std::string_view kConfirmKey = "ChoiceTake";
  static constexpr std::string_view kGearKeys[] = {"GroupOption", "MirrorDie", "OnceValue", "NeighbourBoost"};
  /// Of those, the one that waits until the tip about relics has been shown.
  static constexpr std::string_view kLateGearKey = kGearKeys[1];
  static constexpr std::string_view kRelicKeys[] = {"EncounterConsumable", "EncounterEndUnseal", "EvenTurnKeepItems"};

  void Init() override;
  /// The reward that is taken joins `visit`, to be handed out by a later step.
  void Roll(Ref<HubCommandDetails> visit);
  /// Chooses the card or, if it is the chosen one, nothing.
  void Select(Ref<ChoiceCard> card);
  void Commit();

  bool HandleInput(InputActionId id, Vec2 value, bool pressed, float amount) override;
  bool Confirm() override;

  List<Ref<ChoiceCard>> cards;
  Ref<UiButton> confirmButton;
  Ref<GamepadPrompt> confirmPrompt;
  Ref<GameObject> hint;
  Ref<Animator> animator;

 private:
  static List<ChoiceCandidate> BuildPool();
  void SetChoice(Ref<ChoiceCard> card);

  Ref<ChoiceCard> selected;
  Ref<HubCommandDetails> steps;
  Ref<SelectionGroup> selection;
};

}  // namespace pebblor
