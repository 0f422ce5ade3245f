#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"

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
  if (show) ShowFor(*rows);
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
