/*
 * Fills one panel for two uses: a stop picked on the map, with a button to travel there, and the
 * encounter under way, without it. `ShowNode` keeps the stop in `shownNode`, which the travel
 * methods read and `Hide` clears; `ConfirmTravel` passes it to `travelHandler`. Both uses share
 * the small helpers for the parts that come and go, and these are switched off by passing false,
 * null or `CommandType::None`. The visit, out-of-reach and kind notes and the prompt are optional.
 */
#include "runlogic/ui/screens/map/map_node_info_panel.h"

#include "engine/core/enum_names.h"
#include "engine/core/korean_particles.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/encounter_record.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"

namespace pebblor {
namespace {

constexpr std::string_view kKindWithFightsKey = "MapKindWithFights";

}  // namespace

void CommandKindLabel::Show(CommandType type, int fights) {
  const auto kind = CommandTemplateTable::GetKindInfo(type);
  // A count is told from two fights on; with 0 or 1, or when the text is missing, the plain title
  // is shown. A type without kind info hides the label.
  const auto withFights = fights > 1 ? UiTextTable::Get(kKindWithFightsKey) : nullptr;
  if (kind) text->SetText(withFights ? FormatText(withFights->text, kind->title, fights) : kind->title);
  SetActiveIfChanged(static_cast<bool>(kind));
}

void MapNodeInfoPanel::Init() {
  Hide();
  travelButton->AddClickHandler({this, &MapNodeInfoPanel::ConfirmTravel});
  // The sound is a handler of its own, so it does not depend on whether `ConfirmTravel` accepts
  // the press.
  travelButton->AddClickHandler({this, &MapNodeInfoPanel::PlayClickSound});
  if (prompt) prompt->SetAction(InputActionId::Confirm);
}

void MapNodeInfoPanel::ShowNode(Ref<RunMapNode> node, Ref<RunMapNode> standingOn, bool canTravel) {
  // The same stop again is not filled in anew; the panel just closes if travel there is no longer
  // possible.
  if (shownNode && shownNode == node) {
    if (!canTravel) Hide();
    return;
  }
  nodeModePart->SetEnabled(true);
  travelButton->SetActiveIfChanged(canTravel);
  // The stop the party stands on is no journey, and needs no word.
  ShowOutOfReach(!canTravel && node != standingOn);
  // Without travel there is no origin, and a null origin hides the visit line.
  ShowVisitOnTheWay(canTravel ? standingOn : nullptr, node);
  SetActiveIfChanged(true);
  currentNode = standingOn;
  shownNode = node;
  title->SetText(node->place->title);
  if (!node->record) return;
  ShowClassOf(*node->place);
  const CommandType type = node->record->type;
  // Fights are counted for place encounters alone, at the run's destination; other types pass 0
  // and so show no number.
  kindLabel->Show(type, type == CommandType::PlaceEncounterNode
                            ? EncounterTable::CountFightsAtPlace(RunManager::Instance()->destination)
                            : 0);
  ShowKindNote(type);
}

void MapNodeInfoPanel::ShowKindNote(CommandType type) {
  if (!kindNote) return;
  const Ref<KeywordDefinition> gate =
      type == CommandType::PlaceEncounterNode ? KeywordTable::Get(kGateKeyword) : nullptr;
  kindNote->GetGameObject()->SetActive(static_cast<bool>(gate));
  if (gate) kindNote->SetText(gate->description);
}

void MapNodeInfoPanel::ShowEncounter(Ref<EncounterRecord> encounter) {
  ShowWithoutButton();
  nodeModePart->SetEnabled(false);
  encounterFrame->SetActive(true);
  // A continued or resumed encounter leaves the kind label with what it last showed.
  if (!encounter->isChainContinuation && !encounter->resumed) kindLabel->Show(encounter->origin);
  if (const auto node = RunManager::Instance()->currentNode; node && node->place) {
    title->SetText(node->place->title);
    ShowClassOf(*node->place);
  } else {
    title->SetText(UiTextTable::Get(kNowhereKey)->text);
    dieClassIcon->SetEnabled(false);
  }
}

void MapNodeInfoPanel::ShowWithoutButton() {
  SetActiveIfChanged(true);
  travelButton->SetActiveIfChanged(false);
  ShowOutOfReach(false);
  ShowVisitOnTheWay(nullptr, nullptr);
  ShowKindNote(CommandType::None);
}

void MapNodeInfoPanel::ShowVisitOnTheWay(Ref<RunMapNode> from, Ref<RunMapNode> to) {
  if (!visitText) return;
  const Ref<CharacterOffer> visitor = VisitorOnTheWay(from, to);
  visitText->GetGameObject()->SetActive(static_cast<bool>(visitor));
  if (visitor)
    visitText->SetText(FillToken(UiTextTable::Get(kVisitOnTheWayKey)->text, kVisitorToken, visitor->profile->title));
}

Ref<CharacterOffer> MapNodeInfoPanel::VisitorOnTheWay(Ref<RunMapNode> from, Ref<RunMapNode> to) {
  if (!from || !to || !to->record) return nullptr;
  // A visit that the story brings at the next stop comes in place of the one waiting on the link, as the arrival has
  // it, so that is the one to name.
  const Ref<CharacterOfferRule> rule = CharacterOfferTable::PickForArrival(RunManager::Instance()->level + 1);
  // The link's offer counts only if its `secondNode` is the stop being left. A rule for the
  // arrival level, which is 4 when the run is at level 3, shuts the link out even if the rule has
  // no offer.
  const Ref<NodeOfferRecord> link = to->record->attachment;
  const Ref<CharacterOffer> offer = rule ? rule->offer : (link && link->secondNode == from ? link->offer : nullptr);
  // An offer without a profile counts as no visitor, because the caller reads the profile's title.
  return offer && offer->profile ? offer : nullptr;
}

void MapNodeInfoPanel::ShowOutOfReach(bool shown) {
  if (!outOfReachText) return;
  outOfReachText->GetGameObject()->SetActive(shown);
  if (shown) outOfReachText->SetText(UiTextTable::Get(kOutOfReachKey)->text);
}

void MapNodeInfoPanel::Hide() {
  // Forgetting the stop makes the next `ShowNode` fill the panel in again, even for the same stop,
  // and leaves `PressTravel` and `ConfirmTravel` with nothing to act on.
  shownNode = nullptr;
  SetActiveIfChanged(false);
  encounterFrame->SetActive(false);
}

void MapNodeInfoPanel::ConfirmTravel() {
  const auto game = GameManager::Instance();
  // While the tutorial restricts input, the press counts only if this button is its target.
  if (game->tutorialRestricted && !game->IsTutorialTargetObject(travelButton->button->GetGameObject())) return;
  if (!shownNode) return;
  // The button goes before the handler runs, so the offer is already withdrawn when the journey
  // starts. `shownNode` stays set, and `travelHandler` must have been given by then.
  travelButton->SetActiveIfChanged(false);
  travelHandler(shownNode, /*enter=*/true);
}

void MapNodeInfoPanel::PressTravel() {
  // Goes through the button's own click, so the tutorial check and the sound apply here too.
  if (shownNode) travelButton->Click();
}

// The stop alone is not enough, since `ConfirmTravel` hides the button but keeps `shownNode`. The
// hierarchy test also catches a hidden parent.
bool MapNodeInfoPanel::OffersTravelTo(Ref<RunMapNode> node) const {
  return node && shownNode == node && GetGameObject()->ActiveInHierarchy() &&
         travelButton->GetGameObject()->ActiveInHierarchy();
}

void MapNodeInfoPanel::PlayClickSound() { PlayEffect(sounds::kClick); }

void MapNodeInfoPanel::ShowClassOf(const PlaceDefinition& place) {
  const bool hasClass = place.linkClass != DieClass::None;
  dieClassIcon->SetEnabled(hasClass);
  // The sprite is looked up by the name of the enum value, so renaming a `DieClass` value changes
  // which sprite is asked for. A place without a class just has the icon switched off.
  if (hasClass) dieClassIcon->sprite = AssetLibrary::Instance()->GetSpriteD(EnumName(place.linkClass));
}

}  // namespace pebblor
