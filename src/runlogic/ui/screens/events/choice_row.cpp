#include "runlogic/ui/screens/events/choice_row.h"

#include <algorithm>
#include <utility>

#include "engine/core/korean_particles.h"
#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_label.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/rules/gear.h"
#include "runlogic/rules/relic.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/text_cast.h"
#include "runlogic/ui/framework/panel_input.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/keyword_tooltip_stack.h"

namespace pebblor {
namespace {

constexpr float kSelectVolume = 0.5f;

Ref<ColorPalette> Palette() { return GameUtils::GetColorPalette(); }

std::string Fallback() { return UiTextTable::Get(TextCast::kFallbackTextKey)->text; }

/// The number of an indexed placeholder, read from the brace pair that holds the marker.
int NumberIn(std::string_view braces, std::string_view marker) {
  // A marker whose value needs no number, such as the cost's, stands alone in its braces.
  if (!Contains(braces, ":")) return 0;
  return GameUtils::GetTaggedValue<int>(braces, marker);
}

/// The n-th entry of an order, counted from 1, or none.
template <class T>
Ref<T> NthOf(const List<Ref<T>>& order, int n) {
  return n >= 1 && n <= order.Count() ? order[n - 1] : nullptr;
}

/// A brace pair's inside, without a Korean particle's pair at its end ("castdie:1:이가"), and that pair.
std::pair<std::string, std::string> SplitParticle(const std::string& braces) {
  const size_t colon = braces.rfind(':');
  if (colon == std::string::npos) return {braces, {}};
  const std::string pair = braces.substr(colon + 1);
  if (!KoreanParticle({}, pair)) return {braces, {}};
  return {braces.substr(0, colon), pair};
}

/// The value for a brace pair's inside, with the particle that its pair asks for after it.
template <class Value>
std::string Fill(const std::string& braces, std::string_view marker, Value value) {
  const auto [inside, pair] = SplitParticle(braces);
  std::string filled = value(NumberIn(inside, marker));
  return filled + KoreanParticle(filled, pair).value_or("");
}

std::string DieName(Ref<Die> die) { return die && die->definition ? die->definition->title : Fallback(); }

/// Replaces the brace pair around the marker by the value. The value may depend on the number in that pair.
template <class Value>
void ExactCut(std::string& line, std::string_view marker, Value value) {
  const size_t at = line.find(marker);
  if (at == std::string::npos) return;
  const size_t start = line.find(ChoiceRow::kOpeningPiece, at == 0 ? 0 : at - 1);
  if (start == std::string::npos) return;
  const size_t close = line.find(ChoiceRow::kClosingPiece, start);
  if (close == std::string::npos) return;
  const std::string braces = line.substr(start + 1, close - start - 1);
  line = line.substr(0, start) + Fill(braces, marker, value) + line.substr(close + 1);
}

/// Replaces the line's first brace pair by the value, whichever placeholder it holds, so that a line with several
/// placeholders is filled from left to right.
template <class Value>
void FirstPieceCut(std::string& line, std::string_view marker, Value value) {
  if (line.find(marker) == std::string::npos) return;
  const size_t open = line.find(ChoiceRow::kOpeningPiece);
  const size_t close = open == std::string::npos ? std::string::npos : line.find(ChoiceRow::kClosingPiece, open);
  if (close == std::string::npos) return;
  const std::string braces = line.substr(open + 1, close - open - 1);
  line = line.substr(0, open) + Fill(braces, marker, value) + line.substr(close + 1);
}

/// Keeps or drops each Geode's clause. It goes first, so that the others' first brace pair is still their own.
void GeodeClauseCut(std::string& line) {
  const std::string_view marker = ChoiceRow::kGeodeClauseMarker;
  for (size_t at = line.find(marker); at != std::string::npos; at = line.find(marker)) {
    const size_t start = line.rfind(ChoiceRow::kOpeningPiece, at);
    const size_t close = line.find(ChoiceRow::kClosingPiece, at);
    if (start == std::string::npos || close == std::string::npos) return;
    // After the marker: a colon, the place in the cast, a colon, and the clause.
    const size_t numberStart = at + marker.size() + 1;
    const size_t clauseStart = std::min(line.find(':', numberStart), close);
    const int n = TryParseInt(line.substr(numberStart, clauseStart - numberStart)).value_or(0);
    const Ref<Die> die = NthOf(TextCast::GearableDice(), n);
    const bool isGeode = die && die->kind == DieClass::Geode;
    const std::string clause = clauseStart < close ? line.substr(clauseStart + 1, close - clauseStart - 1) : "";
    line.replace(start, close - start + 1, isGeode ? clause : "");
  }
}

std::string FillLine(std::string line, Ref<StoryEvent> choice) {
  GeodeClauseCut(line);
  ExactCut(line, TextCast::kGearMarker, [](int n) {
    const auto gear = NthOf(TextCast::GearOrder(), n);
    return gear ? gear->definition->title : Fallback();
  });
  ExactCut(line, TextCast::kGearHolderMarker, [](int n) {
    const auto gear = NthOf(TextCast::GearOrder(), n);
    return gear ? DieName(gear->owner) : Fallback();
  });
  FirstPieceCut(line, TextCast::kRewardMarker,
                [&](int) { return choice && choice->offeredGear ? choice->offeredGear->title : Fallback(); });
  FirstPieceCut(line, TextCast::kGearableDieMarker, [](int n) { return DieName(NthOf(TextCast::GearableDice(), n)); });
  for (std::string_view marker : TextCast::kSubjectDieMarkers) {
    FirstPieceCut(line, marker,
                  [&](int) { return choice && choice->offeredDie ? choice->offeredDie->title : Fallback(); });
  }
  ExactCut(line, TextCast::kRelicMarker, [](int n) {
    const auto relic = NthOf(TextCast::RelicOrder(), n);
    return relic ? relic->definition->title : Fallback();
  });
  ExactCut(line, TextCast::kDieMarker, [](int n) { return DieName(NthOf(TextCast::DiceOrder(), n)); });
  FirstPieceCut(line, ChoiceRow::kCoinsMarker, [](int) { return ToText(RunManager::Instance()->coins); });
  FirstPieceCut(line, TextCast::kAmountMarker, [&](int) { return ToText(choice ? choice->cost : 0); });
  return line;
}

}  // namespace

void TextBubble::SetText(Ref<StoryEvent> choice) {
  text->SetText(choice->conditionText);
  const float width = text->PreferredWidth();
  frame->SetSizeDelta({width + kPadding.x, text->PreferredHeight(width) + kPadding.y});
  RebuildLayout();
}

void TextBubble::SetFrameShown(bool shown) {
  frame->GetGameObject()->SetActive(shown);
  RebuildLayout();
}

void ChoiceMarker::Show(Ref<StoryEvent> choice) {
  Hide();
  if (!choice->leadsToEncounter) return;
  GetGameObject()->SetActive(true);
  firstImage->SetActive(true);
}

void ChoiceMarker::Hide() {
  GetGameObject()->SetActive(false);
  firstImage->SetActive(false);
  secondImage->SetActive(false);
}

void ChoiceRow::Show(Ref<StoryEvent> shown) {
  choice = shown;
  enabled = true;
  title->color = shown->HasConditionText() ? Palette()->choiceConditionColor : Palette()->choiceTitleColor;
  title->SetText(shown->title);
  if (!shown->IsAvailable()) {
    SetEnabled(false, false);
  } else if (!shown->locked) {
    SetEnabled(true, false);
  }
  SetBodyText(shown->description);
  body->color = Palette()->choiceBodyColor;
  const Ref<RectTransform> rect = GetRectTransform();
  // Only the width is asked for: the height that the last story's words gave the row is left to the layout, which
  // would otherwise keep it for these words too.
  rect->SetSizeDelta({shown->narrow ? kNarrowWidth : kNormalWidth, rect->GivenSize().y});
  const bool hinted = shown->HasConditionText();
  if (hinted) hintBubble->SetText(shown);
  hintBubble->GetGameObject()->SetActive(hinted);
  marker->Show(shown);
  RebuildLayout();
}

void ChoiceRow::Clear() {
  SetActiveIfChanged(false);
  submitFlag = false;
  choice = nullptr;
  frame->SetActive(true);
  overlay->SetEnabled(false);
  overlay->color = Palette()->choiceTitleColor;
  hintBubble->GetGameObject()->SetActive(false);
  hintBubble->SetFrameShown(false);
}

void ChoiceRow::SetEnabled(bool enable, bool clearBody) {
  enabled = enable;
  const Ref<ColorPalette> palette = Palette();
  if (enable) {
    body->color = palette->choiceBodyColor;
    title->color = palette->choiceTitleColor;
    frame->SetActive(true);
    overlay->SetEnabled(false);
    overlay->color = palette->choiceTitleColor;
    return;
  }
  if (clearBody) bodyRules->SetText({});
  hintBubble->GetGameObject()->SetActive(false);
  body->color = title->color = palette->choiceDisabledColor;
  frame->SetActive(false);
  overlay->SetEnabled(true);
  overlay->color = palette->choiceDisabledColor;
}

bool ChoiceRow::RefreshAvailability() {
  if (!choice->IsAvailable()) {
    SetEnabled(false, false);
    return false;
  }
  if (choice->locked) return false;
  SetEnabled(true, false);
  return true;
}

void ChoiceRow::SetBodyText(std::string_view text) {
  // The label replaces the tokens as it sets the words, and keeps the keywords that their icons bring.
  bodyRules->SetText(GameUtils::ResolveProgressPlaceholders(BuildText(text, choice)));
}

std::string ChoiceRow::FillDieAndCoins(std::string line) {
  // A story that speaks to a die of its gear names the die that wears the gear its choices take.
  ExactCut(line, TextCast::kGearHolderMarker, [](int n) {
    const auto gear = NthOf(TextCast::GearOrder(), n);
    return gear ? DieName(gear->owner) : Fallback();
  });
  FirstPieceCut(line, TextCast::kDieMarker, [](int n) { return DieName(NthOf(TextCast::DiceOrder(), n)); });
  FirstPieceCut(line, kCoinsMarker, [](int) { return ToText(RunManager::Instance()->coins); });
  return line;
}

std::string ChoiceRow::BuildText(std::string_view text, Ref<StoryEvent> choice) {
  std::string result;
  for (const std::string& line : Split(text, kLineSeparator)) {
    result += FillLine(line, choice);
    result += kLineSeparator;
  }
  return result;
}

void ChoiceRow::SetHandlers(ChoiceSubmitHandler submit, ChoiceSelectHandler select) {
  onSubmit = submit;
  onSelect = select;
}

void ChoiceRow::Select() {
  if (!enabled || !GameManager::Instance()->IsTutorialTarget(this)) return;
  hintBubble->SetFrameShown(true);
  RebuildLayout(hintBubble->GetRectTransform(), true);
  frame->SetActive(false);
  overlay->SetEnabled(true);
  onSelect(true, this);
  PlayEffect(sounds::kSelect, kSelectVolume);
}

void ChoiceRow::Deselect() {
  if (!GameManager::Instance()->IsTutorialTarget(this) || !enabled) return;
  hintBubble->SetFrameShown(false);
  frame->SetActive(true);
  overlay->SetEnabled(false);
  onSelect(false, this);
}

void ChoiceRow::DoSubmit() {
  if (!enabled || !MayUse(this)) return;
  PlayEffect(sounds::kClick);
  onSubmit(submitFlag, this);
}

void ChoiceRow::ExplainKeywords(bool shown) {
  if (!tooltips) return;
  if (shown) {
    tooltips->Explain(*bodyRules->shownKeywords);
    // Beside the words that bring the notes, as any words' notes stand, not in the corner where the stack waits; a
    // card that pinned the stack keeps it beside itself, these notes joining its own.
    if (!tooltips->IsPinned()) tooltips->StandBeside(bodyRules->GetRectTransform());
  } else {
    tooltips->HideAll();
  }
}

void ChoiceRow::SetSelected(bool selected) {
  if (!selected) {
    Deselect();
    ExplainKeywords(false);
    return;
  }
  Select();
  ExplainKeywords(true);
  onScrollTo(GetRectTransform());
}

void ChoiceRow::Submit(bool pressed) {
  if (pressed) DoSubmit();
}

void ChoiceRow::OnPointerEnter(PointerEvent&) {
  Select();
  ExplainKeywords(true);
}

void ChoiceRow::OnPointerExit(PointerEvent&) {
  Deselect();
  ExplainKeywords(false);
}

void ChoiceRow::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft()) DoSubmit();
}

}  // namespace pebblor
