#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"

namespace pebblor {

void KeywordTooltipBox::SetKeyword(Ref<KeywordDefinition> row) {
  SetActiveIfChanged(true);
  title->SetText(row->name);
  // A keyword's text may hold the markup tokens of the rule texts, such as an item's icon, drawn here as there.
  description->SetText(GameUtils::ReplaceTextTokens(row->GetResolvedText()));
  RebuildLayout();
}

void KeywordTooltipStack::Init() {
  shownKeys.Clear();
  for (const auto& box : boxes) box->SetActiveIfChanged(false);
  RegisterCodexCallback();
}

void KeywordTooltipStack::RegisterCodexCallback() {
  if (std::exchange(codexHooked, true)) return;
  if (const auto codex = FindObjectOfType<CodexLauncher>(/*includeInactive=*/true)) {
    codex->openChanged.Add({this, &KeywordTooltipStack::OnCodexShown});
  }
}

void KeywordTooltipStack::OnCodexShown(bool open) {
  if (canvasGroup) canvasGroup->SetAlpha(open ? 0 : 1);
}

void KeywordTooltipStack::Collect(const List<Ref<KeywordDefinition>>& rows) {
  for (const auto& row : rows) {
    if (row->hiddenInTooltips || row->key.empty()) continue;
    if (collected.TryAdd(row->key, row) && followNested) Collect(row->nested);
  }
}

void KeywordTooltipStack::OnKeywordTooltip(KeywordRows rows, bool show) {
  if (pinned) return;
  HideAll();
  if (!show) return;
  ShowFor(*rows);
  if (const Ref<KeywordPanel> panel = PanelOf(rows)) StandBeside(panel->GetRectTransform());
}

Ref<KeywordPanel> KeywordTooltipStack::PanelOf(const KeywordRows& rows) {
  // Each panel reports its own list of keywords.
  for (const Ref<KeywordPanel>& panel : FindObjectsOfType<KeywordPanel>()) {
    if (panel->shownKeywords == rows) return panel;
  }
  return nullptr;
}

namespace {

/// An element's corners on the screen, the low one first.
std::pair<Vec2, Vec2> ScreenBox(const RectTransform& element) {
  const Rect rect = element.GetRect();
  const Vec2 corner = element.LocalToScreen(rect.Min());
  const Vec2 opposite = element.LocalToScreen(rect.Max());
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

/// Whether a box from `low` to `high` reaches under an open die sheet, which is drawn over every screen's notes.
bool UnderAnOpenSheet(Vec2 low, Vec2 high) {
  for (const Ref<DieInfoOverlay>& sheet : FindObjectsOfType<DieInfoOverlay>()) {
    const auto element = sheet->GetTransform().As<RectTransform>();
    if (!element || !sheet->GetGameObject()->ActiveInHierarchy()) continue;
    const auto [sheetLow, sheetHigh] = ScreenBox(*element);
    if (low.x < sheetHigh.x && sheetLow.x < high.x && low.y < sheetHigh.y && sheetLow.y < high.y) return true;
  }
  return false;
}

}  // namespace

void KeywordTooltipStack::StandBeside(Ref<RectTransform> words, Side against) {
  if (!standsBesideItsWords || !words) return;
  beside = words;
  side = against;
  MoveBeside(*words);
}

void KeywordTooltipStack::LateUpdate() {
  if (beside && !shownKeys.IsEmpty()) MoveBeside(*beside);
}

void KeywordTooltipStack::MoveBeside(const RectTransform& words) {
  const Ref<RectTransform> frame = GetRectTransform();
  if (!frame || !frame->GetGameObject()->ActiveInHierarchy()) return;
  const auto [ownLow, ownHigh] = ScreenBox(*frame);
  const auto [wordsLow, wordsHigh] = ScreenBox(words);
  const Vec2 corner = CornerAgainst(wordsLow, wordsHigh, ownHigh - ownLow);
  // Screen heights grow upwards, as the frame's own do.
  const float pixelsPerUnit = glm::length(frame->LocalToScreen({1, 0}) - frame->LocalToScreen({0, 0}));
  if (pixelsPerUnit <= 0) return;
  const Vec2 move = Vec2(corner.x - ownLow.x, corner.y - ownHigh.y) / pixelsPerUnit;
  frame->SetAnchoredPosition(frame->AnchoredPosition() + move);
}

Vec2 KeywordTooltipStack::CornerAgainst(Vec2 wordsLow, Vec2 wordsHigh, Vec2 size) const {
  const Vec2 screen(Screen::Width(), Screen::Height());
  const float gap = kGapToTheWords * screen.y / kLaidOutHeight;
  // Wholly on the screen, whichever side.
  const auto onScreen = [&](float left, float top) {
    return Vec2(std::clamp(left, 0.0f, std::max(0.0f, screen.x - size.x)),
                std::clamp(top, std::min(size.y, screen.y), screen.y));
  };
  if (side == Side::Under) return onScreen(wordsLow.x, wordsLow.y - gap);
  // On the words' right where the screen has room and no die's sheet stands, else on their left; level with their
  // top.
  float left = wordsHigh.x + gap;
  const Vec2 onTheRight = onScreen(left, wordsHigh.y);
  const bool roomOnTheRight = left + size.x <= screen.x &&
                              !UnderAnOpenSheet({onTheRight.x, onTheRight.y - size.y}, onTheRight + Vec2(size.x, 0));
  if (!roomOnTheRight) left = wordsLow.x - gap - size.x;
  return onScreen(left, wordsHigh.y);
}

void KeywordTooltipStack::ShowFor(const List<Ref<KeywordDefinition>>& rows) {
  for (const auto& row : rows) {
    if (collected.Contains(row->key) && ShowBox(row) && followNested) ShowFor(row->nested);
  }
  RebuildLayout();
}

void KeywordTooltipStack::Explain(const List<Ref<KeywordDefinition>>& rows) {
  Collect(rows);
  // A pinned stack shows all that it collected, as the card of what a choice offers pins it: these join that card's.
  if (pinned) return Refresh();
  ShowFor(rows);
}

void KeywordTooltipStack::ShowAllCollected() {
  for (const auto& row : collected.Values()) ShowBox(row);
  RebuildLayout();
}

bool KeywordTooltipStack::ShowBox(Ref<KeywordDefinition> row) {
  boxes.RemoveIf([](Ref<KeywordTooltipBox> box) { return !box; });
  if (row->hiddenInTooltips || shownKeys.Contains(row->key) || shownKeys.Count() >= boxes.Count()) return false;
  boxes[shownKeys.Count()]->SetKeyword(row);
  shownKeys.Add(row->key);
  return true;
}

void KeywordTooltipStack::HideAll() {
  for (const auto& box : boxes) {
    if (box) box->SetActiveIfChanged(false);
  }
  shownKeys.Clear();
}

void KeywordTooltipStack::SetPinned(bool pin) {
  pinned = pin;
  Refresh();
}

void KeywordTooltipStack::Clear() {
  pinned = false;
  collected.Clear();
  beside = nullptr;
}

void KeywordTooltipStack::Refresh() {
  HideAll();
  if (pinned) ShowAllCollected();
}

void KeywordTooltipStack::Reset() {
  Clear();
  Refresh();
}

}  // namespace pebblor
