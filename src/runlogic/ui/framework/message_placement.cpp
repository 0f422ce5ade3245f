#include "runlogic/ui/framework/message_placement.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/actor/die_actor.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/map/view/run_map_node.h"
#include "runlogic/presentation/challenges/entry_event_view.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/captioned_panel.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/results/run_result_sections.h"
#include "runlogic/ui/screens/shop/offer_slots.h"
#include "runlogic/ui/screens/upgrade/upgrade_die_picker.h"
#include "runlogic/ui/screens/upgrade/upgrade_option_panel.h"

namespace pebblor {
namespace {

// What covering each thing costs, per unit of area covered.
constexpr float kTargetWeight = 50;
constexpr float kDieWeight = 6;
constexpr float kButtonWeight = 4;
constexpr float kWordsWeight = 1;
/// The half size, on a screen 720 high, of what a die or another object of the world takes up. It grows with the
/// screen, as the world does: a fixed size would let a message graze the dice on a larger screen.
constexpr float kWorldHalfSize = 70;
constexpr float kWorldSizedFor = 720;
constexpr float kLeastAlpha = 0.05f;
constexpr float kLookAgainSeconds = 0.25f;
/// A message that stays where it came up still looks again this long: the screen under it may still be sliding in,
/// with its dice and cards not yet where they will stand.
constexpr float kSettleSeconds = 1.0f;
/// A standing message moves only to a place that hides less than this share of what it hides where it is.
constexpr float kWorthMoving = 0.5f;
/// Once it stands, a message looks again when what it hides of what the player uses has grown by more than a corner
/// of a die...
constexpr float kNoticeablyMore = kDieWeight * (kWorldHalfSize / 2) * (kWorldHalfSize / 2);
/// ...or when a die's sheet has opened or closed elsewhere and the screen has stayed so this long.
constexpr float kCalmSeconds = 1.0f;
/// Mixes the sheets on show into one number that changes when any of them does.
constexpr std::uintptr_t kMixPrime = 1099511628211u;

struct ScreenBox {
  Vec2 low;
  Vec2 high;

  float Overlap(const ScreenBox& other) const {
    const Vec2 from = glm::max(low, other.low);
    const Vec2 to = glm::min(high, other.high);
    return std::max(0.0f, to.x - from.x) * std::max(0.0f, to.y - from.y);
  }
};

ScreenBox BoxOf(const RectTransform& element) {
  const Rect rect = element.GetRect();
  const Vec2 corner = element.LocalToScreen(rect.Min());
  const Vec2 opposite = element.LocalToScreen(rect.Max());
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

ScreenBox AroundWorldPoint(Vec3 position) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return {};
  const Vec3 place = camera->WorldToScreenPoint(position);
  // Behind the camera nothing shows.
  if (place.z <= 0) return {};
  const Vec2 point(place);
  const Vec2 half(kWorldHalfSize * static_cast<float>(Screen::Height()) / kWorldSizedFor);
  return {point - half, point + half};
}

bool IsSeen(Ref<Transform> element) {
  if (!element->GetGameObject()->ActiveInHierarchy()) return false;
  for (Ref<Transform> each = element; each; each = each->Parent()) {
    const auto group = each->GetComponent<CanvasGroup>();
    if (group && group->GetAlpha() < kLeastAlpha) return false;
  }
  return true;
}

/// What the lesson waits for the player to use, where the arrow follows something else.
Ref<Transform> AwaitedOf(const WorldMarker& marker) {
  const Ref<Object> expected = marker.expectedElement ? marker.expectedElement : marker.expectedObject;
  if (const auto object = expected.As<GameObject>()) return object->GetTransform();
  if (const auto component = expected.As<Component>()) return component->GetTransform();
  return nullptr;
}

/// Sets a frame at a place of the screen's edge or middle, with the inset counted inwards from it.
void SetAtPlace(Ref<RectTransform> frame, const MessagePlacement::Place& place) {
  frame->SetAnchors(place.anchor);
  frame->SetPivot(place.anchor);
  frame->SetAnchoredPosition(place.inset * Vec2(place.anchor.x == 1 ? -1 : 1, place.anchor.y == 1 ? -1 : 1));
}

/// Where an element of the interface lies on the screen, while it can be seen.
std::optional<ScreenBox> SeenBoxOf(Ref<Transform> place) {
  const auto element = place.As<RectTransform>();
  if (!element || !IsSeen(place)) return std::nullopt;
  return BoxOf(*element);
}

/// Where on the screen the arrow's target and the element that its lesson waits for lie.
List<ScreenBox> WhatTheArrowAsksFor(const WorldMarker& marker) {
  List<ScreenBox> boxes;
  for (const Ref<Transform>& wanted : {marker.Target(), AwaitedOf(marker)}) {
    if (!wanted) continue;
    const auto element = wanted.As<RectTransform>();
    boxes.Add(element ? BoxOf(*element) : AroundWorldPoint(wanted->Position()));
  }
  return boxes;
}

/// The first of the places at which the frame lies over none of the boxes; where every place lies over one, the usual
/// place.
int FirstPlaceClearOf(Ref<RectTransform> frame, const List<MessagePlacement::Place>& places,
                      const List<ScreenBox>& boxes) {
  for (int index = 0; index < places.Count(); ++index) {
    SetAtPlace(frame, places[index]);
    const ScreenBox here = BoxOf(*frame);
    if (std::none_of(boxes.begin(), boxes.end(), [&here](const ScreenBox& box) { return here.Overlap(box) > 0; })) {
      return index;
    }
  }
  return 0;
}

bool HasOwnSize(const MessagePlacement::Place& place) { return place.size.x > 0; }

bool IsOpenSheet(const DieInfoOverlay& sheet) { return sheet.IsOpen() && IsSeen(sheet.GetTransform()); }

}  // namespace

void MessagePlacement::OnEnable() { placed = false; }

void MessagePlacement::LateUpdate() {
  const Ref<WorldMarker> marker = GameManager::HasInstance() ? GameManager::Instance()->tutorialTarget : nullptr;
  if (!placed || marker != placedFor) {
    // Once the arrow has been followed there is nothing new to keep clear of, and the message stays where it stood
    // for it, while what the arrow set going plays out under the other places, as a thrown die running along the
    // board; it looks again only as a settling message does, moving where it hides much less.
    const bool arrowGone = placed && !marker;
    placedFor = marker;
    placed = true;
    sinceLook = 0;
    sincePlaced = 0;
    if (!arrowGone) {
      PlaceBest();
      Remember(bestCost.used);
      return;
    }
    Remember(CostHere().used);
  }
  // What lies under a message changes while it stands, as another screen slides in or a sheet opens, so it looks
  // again now and then, and at once on a new screen; it moves only where it hides much less, so as not to wander
  // while it is read.
  const float elapsed = Time::UnscaledDeltaTime();
  sincePlaced += elapsed;
  sinceLook += elapsed;
  sinceSheetsChanged += elapsed;
  if (const Ref<UiScreen> screen = ScreenUnder(); screen != placedOn) {
    placedOn = screen;
    sinceLook = kLookAgainSeconds;
  }
  // A sheet that opens under the message is looked at in the frame it opens, before the player reads on.
  const bool sheetsChanged = SheetsShown() != sheetsSeen;
  if (sheetsChanged) sinceLook = kLookAgainSeconds;
  if (sinceLook < kLookAgainSeconds || !IsSeen(GetTransform())) return;
  sinceLook = 0;
  if (sheetsChanged) LayOutOpenSheets();
  const bool settled = !keepsLooking && sincePlaced > kSettleSeconds;
  const int here = at;
  const Cost stay = CostHere();
  if (settled && !HasChangedUnder(stay.used)) return;
  const int best = PlaceBest();
  if (best != here && bestCost.total >= stay.total * kWorthMoving) MoveTo(here);
  Remember(at == here ? stay.used : bestCost.used);
}

bool MessagePlacement::HasChangedUnder(float usedHere) {
  const std::uintptr_t open = SheetsShown();
  const bool sheetsChanged = open != sheetsSeen;
  if (sheetsChanged) {
    sheetsSeen = open;
    sinceSheetsChanged = 0;
    lookWhenCalm = true;
  }
  // A message that hides nothing that the player uses stays where it is read, whatever changes around it.
  if (usedHere <= 0) {
    Remember(usedHere);
    return false;
  }
  // Something that the player uses has come under it: the sheet of a die just picked up moves it at once, whereas a
  // die may only be passing by on its way to the board, and counts if it is still there at the next look.
  if (usedHere > usedSeen + kNoticeablyMore) {
    if (sheetsChanged || std::exchange(grewLastLook, true)) return true;
    return false;
  }
  grewLastLook = false;
  // A sheet opened or put away elsewhere may free a better place; a sheet that a passing pointer opens and closes
  // again moves nothing until the screen has kept still a while, so that the message does not hop to and fro.
  if (lookWhenCalm && sinceSheetsChanged >= kCalmSeconds) return true;
  usedSeen = std::min(usedSeen, usedHere);
  return false;
}

void MessagePlacement::Remember(float usedHere) {
  usedSeen = usedHere;
  // A closed sheet is switched off, and only a search that takes in what is off finds it.
  sheets = FindObjectsOfType<DieInfoOverlay>(/*includeInactive=*/true);
  sheetsSeen = SheetsShown();
  lookWhenCalm = false;
  grewLastLook = false;
}

std::uintptr_t MessagePlacement::SheetsShown() const {
  // Which sheets are open, and for which die: another die's sheet has other lines, and may be longer.
  std::uintptr_t shown = 0;
  for (const Ref<DieInfoOverlay>& sheet : sheets) {
    if (!sheet || !IsOpenSheet(*sheet)) continue;
    shown = shown * kMixPrime + reinterpret_cast<std::uintptr_t>(sheet.Get());
    shown = shown * kMixPrime + reinterpret_cast<std::uintptr_t>(sheet->CurrentDie().Get());
  }
  return shown;
}

void MessagePlacement::LayOutOpenSheets() const {
  // The layouts are otherwise redone as the frame is drawn, after this, and a sheet that has just been filled with
  // another die's lines would be weighed at the size it had before.
  for (const Ref<DieInfoOverlay>& sheet : sheets) {
    if (sheet && IsOpenSheet(*sheet)) Layout::Rebuild(sheet->GetTransform().As<RectTransform>());
  }
}

Ref<UiScreen> MessagePlacement::ScreenUnder() {
  if (!navigator && !std::exchange(navigatorSought, true)) navigator = FindObjectOfType<HudNavigator>();
  return navigator ? navigator->CurrentScreen() : nullptr;
}

int MessagePlacement::PlaceBest() {
  if (places.IsEmpty()) return 0;
  // A message that has just come up has not been measured yet, and would hide nothing anywhere.
  Layout::Rebuild(GetTransform().As<RectTransform>());
  int best = -1;
  Cost lowest;
  // The least that any of the usual places hides of what the player uses.
  float leastUsed = 0;
  for (int index = 0; index < places.Count(); ++index) {
    if (HasOwnSize(places[index])) continue;
    MoveTo(index);
    const Cost cost = CostHere();
    leastUsed = best < 0 ? cost.used : std::min(leastUsed, cost.used);
    // Ties keep the earlier place, so that a message stays where it usually stands.
    if (best < 0 || cost.total < lowest.total) {
      lowest = cost;
      best = index;
    }
  }
  // A place with a size of its own is for screens where every other place hides something that the player uses:
  // it is taken only where it hides none of that.
  for (int index = 0; index < places.Count(); ++index) {
    if (!HasOwnSize(places[index])) continue;
    MoveTo(index);
    const Cost cost = CostHere();
    if (best < 0 || (leastUsed > 0 && cost.used <= 0)) {
      lowest = cost;
      best = index;
      leastUsed = cost.used;
    }
  }
  MoveTo(best);
  bestCost = lowest;
  return best;
}

void MessagePlacement::MoveTo(int index) {
  at = index;
  const Ref<RectTransform> frame = GetTransform().As<RectTransform>();
  // The given size, not the laid-out one: a message that fits its words must go on fitting them as they change with
  // the language or the controls.
  if (!ownSize) ownSize = frame->GivenSize();
  const Vec2 size = HasOwnSize(places[index]) ? places[index].size : *ownSize;
  frame->SetSizeDelta(size);
  SetAtPlace(frame, places[index]);
  // What it hides here is measured at once, on the size its words take at this width.
  if (size.x <= 0 || size.y <= 0) Layout::Rebuild(frame);
  if (companion && index < companionPlaces.Count()) SetAtPlace(companion, companionPlaces[index]);
}

bool MessagePlacement::IsOwn(Ref<Transform> element) const {
  const Ref<Transform> own = GetTransform();
  if (element == own || element->IsChildOf(own)) return true;
  return companion && (element == Ref<Transform>(companion) || element->IsChildOf(companion));
}

MessagePlacement::Cost MessagePlacement::CostHere() const {
  List<ScreenBox> covering{BoxOf(*GetTransform().As<RectTransform>())};
  if (companion && IsSeen(companion)) covering.Add(BoxOf(*companion));
  const auto covered = [&covering](const ScreenBox& box) {
    float area = 0;
    for (const ScreenBox& here : covering) area += here.Overlap(box);
    return area;
  };
  Cost cost;
  if (placedFor) {
    for (const ScreenBox& box : WhatTheArrowAsksFor(*placedFor)) cost.used += kTargetWeight * covered(box);
  }
  for (const Ref<DieActor>& die : FindObjectsOfType<DieActor>()) {
    cost.used += kDieWeight * covered(AroundWorldPoint(die->GetTransform()->Position()));
  }
  // The map's stops are small and are what its lessons speak of.
  for (const Ref<RunMapNode>& stop : FindObjectsOfType<RunMapNode>()) {
    if (IsSeen(stop->GetTransform())) {
      cost.used += kDieWeight * covered(AroundWorldPoint(stop->GetTransform()->Position()));
    }
  }
  // A fight's cards, a shop's offers, the dice to upgrade and their upgrades, and the dice met on a run at its
  // result, are what most lessons and speech there speak of.
  const auto addCards = [&](const auto& cards) {
    for (const auto& card : cards) {
      if (const auto box = SeenBoxOf(card->GetTransform())) cost.used += kButtonWeight * covered(*box);
    }
  };
  addCards(FindObjectsOfType<EntryEventView>());
  addCards(FindObjectsOfType<OfferSlot>());
  addCards(FindObjectsOfType<UpgradeDieSlot>());
  addCards(FindObjectsOfType<UpgradeOptionPanel>());
  addCards(FindObjectsOfType<RunResultDieRow>());
  // An open die's sheet is what the player reads while the die is in hand, and the lessons then speak of its lines:
  // it weighs as the lineup's dice do.
  for (const Ref<DieInfoOverlay>& sheet : FindObjectsOfType<DieInfoOverlay>()) {
    if (!IsOpenSheet(*sheet)) continue;
    if (const auto box = SeenBoxOf(sheet->GetTransform())) cost.used += kDieWeight * covered(*box);
  }
  // Buttons, whether pressed or held, and the fight's end-turn button.
  for (const Ref<CaptionedPanel>& button : FindObjectsOfType<CaptionedPanel>()) {
    const Ref<Transform> place = button->GetTransform();
    if (IsOwn(place)) continue;
    if (const auto box = SeenBoxOf(place)) cost.used += kButtonWeight * covered(*box);
  }
  for (const Ref<CounterProp>& button : FindObjectsOfType<CounterProp>()) {
    if (const auto box = SeenBoxOf(button->GetTransform())) cost.used += kButtonWeight * covered(*box);
  }
  cost.total = cost.used;
  for (const Ref<TextLabel>& label : FindObjectsOfType<TextLabel>()) {
    const Ref<Transform> place = label->GetTransform();
    if (label->GetText().empty() || IsOwn(place)) continue;
    if (const auto box = SeenBoxOf(place)) cost.total += kWordsWeight * covered(*box);
  }
  return cost;
}

void ArrowClearance::LateUpdate() {
  if (places.IsEmpty()) return;
  const Ref<WorldMarker> marker = GameManager::HasInstance() ? GameManager::Instance()->tutorialTarget : nullptr;
  const auto frame = GetTransform().As<RectTransform>();
  List<ScreenBox> asked;
  if (marker && IsSeen(marker->GetTransform()) && IsSeen(GetTransform())) asked = WhatTheArrowAsksFor(*marker);
  int best = 0;
  if (!asked.IsEmpty()) {
    Layout::Rebuild(frame);
    best = FirstPlaceClearOf(frame, places, asked);
  }
  // The search leaves the frame at the last place that it tried.
  if (best != at || !asked.IsEmpty()) SetAtPlace(frame, places[best]);
  at = best;
}

}  // namespace pebblor
