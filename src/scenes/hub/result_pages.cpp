#include "scenes/hub/result_pages.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/framework/pictures.h"
#include "runlogic/ui/framework/ui_panel.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/report/report_parts.h"
#include "runlogic/ui/screens/results/run_result_panel.h"
#include "runlogic/ui/screens/results/run_result_sections.h"
#include "runlogic/ui/screens/results/story_popup_panel.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/hub/hub_widgets.h"

namespace pebblor {
namespace {

/// The largest party, and its companion.
constexpr int kMostDice = 10;
/// A whole party stands in one row, so that the lessons' arrows, which come up from below into a card, cross no
/// other. The result is wider than the hub's other pages, so that each card has room for the longest names, such as
/// Weathervane, in the type of the others: narrower cards shrank them.
constexpr int kDiceInARow = 6;
constexpr Vec2 kDieRowSize{150, 144};
constexpr float kDieRowGap = 4;
constexpr theme::Type kDieName{20, true};
constexpr float kResultWidth = kHubPageWidth + 180;
/// A die's place stands for the tutorials' arrows well above itself: the lessons measure their steps, of 100 and of
/// 178 below it, from there. Both arrows come up from below, so the name stands at the top, and the two points land
/// in the picture under it: the longer step just inside the card's lower edge, the shorter just under the name.
constexpr float kLongerArrowStep = 177.6f;
constexpr float kInsideTheLowerEdge = 22;
constexpr Vec2 kArrowPivot{0.5f, (kLongerArrowStep + kInsideTheLowerEdge) / kDieRowSize.y};
constexpr float kSummaryRevealTime = 0.3f;
constexpr float kRelicRevealTime = 0.9f;
constexpr float kDiceRevealTime = 1.2f;
constexpr float kResultShownTime = 2;

/// How quickly the result slides aside and back: the part of the way that it goes in a second, were it to keep its
/// first speed.
constexpr float kSlidePace = 12;

/// Moves a run's result to the left while the sheet of a die opened from it, which stands at the screen's right,
/// would lie over the summary's right edge, and back to the middle once the sheet is put away: the result is wider
/// than the room that the sheet leaves it.
class ClearOfTheSheet final : public Component {
 public:
  void Start() override { home = Frame()->AnchoredPosition(); }

  void LateUpdate() override {
    const Ref<RectTransform> frame = Frame();
    const float pace = std::min(1.0f, Time::UnscaledDeltaTime() * kSlidePace);
    shift += (WantedShift(*frame) - shift) * pace;
    frame->SetAnchoredPosition(home + Vec2(shift, 0));
  }

  Ref<DieInfoOverlay> sheet;
  Ref<RectTransform> summary;

 private:
  Ref<RectTransform> Frame() const { return GetTransform().As<RectTransform>(); }

  /// How far left of the middle the result must stand, in the units of the screen's layout, to end a gap short of the
  /// sheet; none while the sheet is put away.
  float WantedShift(const RectTransform& frame) const {
    const Ref<Transform> room = frame.Parent();
    const float scale = room ? room->LossyScale().x : 0;
    if (!sheet || !sheet->IsOpen() || !sheet->GetGameObject()->ActiveInHierarchy() || !summary || scale <= 0) return 0;
    const auto box = sheet->GetTransform().As<RectTransform>();
    const float sheetLeft =
        std::min(box->LocalToScreen(box->GetRect().Min()).x, box->LocalToScreen(box->GetRect().Max()).x);
    const float summaryRight = std::max(summary->LocalToScreen(summary->GetRect().Min()).x,
                                        summary->LocalToScreen(summary->GetRect().Max()).x);
    const float rightAtHome = summaryRight / scale - shift;
    return std::min(0.0f, sheetLeft / scale - theme::kGap - rightAtHome);
  }

  Vec2 home;
  float shift = 0;
};

Ref<RunResultSummary> BuildSummary(ui::Parent column) {
  const auto summary = With<RunResultSummary>(ui::Well(column, "Summary").Gap(0));
  summary->outcomeLine = BuildLabelPair(summary);
  summary->counterLine = BuildLabelPair(summary);
  summary->coinsLine = BuildLabelPair(summary);
  return summary;
}

template <class Section>
ui::Widget<Section> BuildSection(ui::Parent column, std::string_view headingKey) {
  const auto section = With<Section>(ui::Column(column, std::string(headingKey)).Gap(theme::kSmallGap));
  ui::KeepWithWhatFollows(ui::Label(section, headingKey, theme::kCaption));
  return section;
}

void FinishRow(ui::Widget<FocusEntry> row) {
  row->selectionMarker = ui::FocusRing(row);
  ui::Hoverable(row);
  ui::Animate(row, UiPanelAnimation::Scale);
}

Ref<RunResultRelicSection> BuildRelicSection(ui::Parent column) {
  const auto section = BuildSection<RunResultRelicSection>(column, "ReportRelics");
  const auto line = ui::Row(section).Gap(theme::kSmallGap);
  for (int i = 0; i < RelicInventory::kCapacity; ++i) {
    const auto row = With<RunResultRelicRow>(ui::Card(line, "Relic").Width(kDieRowSize.x).Pad(10));
    row->icon = BuildRelicIcon(row, 88);
    FinishRow(ui::Widget<FocusEntry>(row.Get()));
    section->rows.Add(row);
  }
  return section;
}

Ref<RunResultDiceSection> BuildDiceSection(ui::Parent column) {
  const auto section = BuildSection<RunResultDiceSection>(column, "ReportDice");
  const auto grid = ui::Grid(section, kDiceInARow, kDieRowSize).Gap(kDieRowGap).AlignX(Align::Start);
  for (int i = 0; i < kMostDice; ++i) {
    const auto row = With<RunResultDieRow>(ui::Card(grid, "Die").Pad({4, 10}).Gap(0).Pivot(kArrowPivot));
    row->nameText = ui::Text(row, kDieName).Centered().OneLine();
    row->icon = ui::Icon(row, 84);
    row->extraMarker = BuildMark(row, Glyph::Sparkle, theme::kKeyword).At(ui::Anchor::TopRight).Hidden();
    FinishRow(ui::Widget<FocusEntry>(row.Get()));
    section->rows.Add(row);
  }
  return section;
}

Ref<RunResultGearSection> BuildGearSection(ui::Parent column) {
  const auto section = BuildSection<RunResultGearSection>(column, "ReportGear");
  const auto line = ui::Row(section).Gap(theme::kSmallGap);
  for (int i = 0; i < kMostDice; ++i) {
    const auto image = ui::Icon(line);
    const auto icon = image.Add<FadingIcon>();
    icon->image = image;
    ui::Animate(icon, UiPanelAnimation::Scale);
    section->icons.Add(icon);
  }
  return section;
}

Ref<TextCardPanel> BuildTwistCard(ui::Parent popup) {
  const auto card = With<TextCardPanel>(ui::Layer(popup, "Twist").Hidden());
  card->canvasGroup = card.Fader();
  ui::Backdrop(card);
  const auto panel = ui::Panel(card).Width(720).At(ui::Anchor::Center);
  ui::Label(panel, "VictoryNewTwist", theme::kAccent).Centered();
  card->icon = ui::Icon(panel, theme::kLargeIcon);
  card->title = ui::Text(panel, theme::kTitle).Centered();
  card->text = ui::Text(panel).Centered();
  return card;
}

Ref<PartyIntroCard> BuildVictoryCard(ui::Parent popup, Glyph emblem, Color ground) {
  const auto card = With<PartyIntroCard>(ui::Layer(popup, "Victory card"));
  ui::NightSky(card);
  ui::Box(card, ground, 300).Named("Hill").Size(2200, 900).At(ui::Anchor::Bottom, {0, -440});
  card.Masked();
  const auto heading = ui::Column(card, "Heading").At(ui::Anchor::Top, {0, 110});
  ui::Icon(heading, theme::kLargeIcon, emblem).Colored(theme::kGold);
  ui::Label(heading, "VictoryHeading", theme::kDisplay).Centered().OneLine();
  const auto party = ui::Row(card, "Party").Gap(theme::kSmallGap).At(ui::Anchor::Center, {0, -10});
  for (int i = 0; i < kMostDice; ++i) card->portraits.Add(ui::Icon(party, 160));
  const auto words = ui::Panel(card, "Words").Width(1100).At(ui::Anchor::Bottom, {0, 150});
  card->typewriter = ui::TypedText(words, {34, false}).MinHeight(100).AlignX(Align::Center);
  ui::Label(card, "VictoryPress", theme::kStrong).OneLine().Outlined().At(ui::Anchor::Bottom, {0, 70});
  card->animator = AddEntrance(
      card,
      AnimationClip(0.6f).Alpha(card.Fader(), {{0, 0}, {0.6f, 1}}).AtEnd({card.Get(), &PartyIntroCard::StartReveal}));
  return card;
}

template <Glyph Emblem, int Ground>
void RegisterVictoryCard(AssetKind kind) {
  RegisterPrefab(asset_keys::kIntroCard, EnumName(kind),
                 [](Ref<Transform> parent) { return BuildVictoryCard(parent, Emblem, Color::Hex(Ground)); });
}

}  // namespace

Ref<RunResultAdapter> BuildRunResult(ui::Parent screen) {
  const auto adapter = With<RunResultAdapter>(BuildHubPage(screen, "ResultHeading"));
  adapter.At(ui::Anchor::Top, {0, kReportTop});
  const auto frame = ui::Panel(adapter).Width(kResultWidth).Gap(theme::kSmallGap);
  const auto panel = frame.Add<RunResultPanel>();
  adapter->panel = panel;
  panel->title = ui::Text(frame, theme::kHeading).Centered();
  const auto column = BuildReportColumn(panel, frame, kTallestReport);
  panel->summary = BuildSummary(column);
  panel->relicSection = BuildRelicSection(column);
  panel->diceSection = BuildDiceSection(column);
  panel->gearSection = BuildGearSection(column);

  const PromptedButton onward = BuildPromptedButton(BuildButtonRow(adapter), "HubContinue", InputActionId::Confirm);
  adapter->continueButton = onward.button;
  adapter->prompt = onward.prompt;
  adapter.Add<Animator>()->AddState(kShownParameter,
                                    EntranceClip(adapter, kResultShownTime)
                                        .At(kSummaryRevealTime, {panel, &RunResultPanel::StartSummaryReveal})
                                        .At(kRelicRevealTime, {panel, &RunResultPanel::StartRelicReveal})
                                        .At(kDiceRevealTime, {panel, &RunResultPanel::StartDiceReveal})
                                        .AtEnd({panel, &RunResultPanel::StartExtraReveal})
                                        .AtEnd({adapter.Get(), &RunResultAdapter::AnnounceShown}));
  return adapter;
}

void KeepResultClearOfSheet(Ref<RunResultAdapter> result, Ref<DieInfoOverlay> sheet) {
  const auto clear = result->GetGameObject()->AddComponent<ClearOfTheSheet>();
  clear->sheet = sheet;
  clear->summary = result->panel->GetTransform().As<RectTransform>();
}

Ref<StoryPopupPanel> BuildStoryPopup(ui::Parent screen) {
  const auto popup = With<StoryPopupPanel>(ui::Layer(screen, "Story popup"));
  popup.Add<Canvas>()->SetSortingOrder(1);
  popup->canvasGroup = popup.Fader();
  popup->textCard = BuildTwistCard(popup);
  return popup;
}

void RegisterVictoryCards() {
  RegisterVictoryCard<Glyph::Crown, 0x8A4A5E>(AssetKind::Battle);
  RegisterVictoryCard<Glyph::Trophy, 0x3F6FA8>(AssetKind::SceneA);
  RegisterVictoryCard<Glyph::Flag, 0x3F8A63>(AssetKind::SceneB);
}

}  // namespace pebblor
