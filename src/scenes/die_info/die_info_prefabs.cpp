#include "scenes/die_info/die_info_prefabs.h"

#include "runlogic/tutorial/run_tutorial.h"

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/typewriter.h"
#include "runlogic/board/board.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/rules/objects/sprite_board_object.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/ui/framework/message_placement.h"
#include "runlogic/ui/framework/widgets/hover_caption.h"
#include "runlogic/ui/framework/widgets/keyword_label.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "runlogic/ui/screens/die_info/die_keywords.h"
#include "runlogic/ui/screens/die_info/die_pages.h"
#include "runlogic/ui/screens/die_info/upgrade_track_panel.h"
#include "scenes/asset_catalog.h"

namespace pebblor {
namespace {

constexpr int kTooltipBoxes = 5;
constexpr int kTrackRows = 4;
constexpr float kFaceIcon = 56;
/// Room for an upgrade's widest count, from before to after ("0→2"), at the size of a plain "×2".
constexpr float kCountWidth = 62;
constexpr float kRuleSize = 23;
constexpr float kPip = 16;
constexpr float kTopMargin = 130;
constexpr Color kGeodeColor = Color::Hex(0x8E62D9);
/// What the "Same trait" tag means, in words of its own beside it.
constexpr std::string_view kTraitUnchangedNoteKey = "TraitUnchangedNote";
/// Between the sheet's edge and its pages.
constexpr float kSheetPad = 24;
/// The tallest that the lines under the die's name stand before they scroll: the sheet, which stands under the
/// screen's top buttons, then ends above the fight's end-turn button in the lower right corner, with the turn and the
/// coins over it.
constexpr float kTallestLines = 560;

ui::Widget<KeywordLabel> SmallRules(ui::Parent parent) { return ui::RuleText(parent, {kRuleSize, false}); }

ui::Widget<LevelPipsPanel> BuildSealedBadge(ui::Parent parent) {
  const auto badge = With<LevelPipsPanel>(ui::Row(parent, "Seals"));
  badge->keywords = badge.Add<KeywordList>();
  const auto pips = ui::Row(badge, "Pips").Gap(2).Hidden();
  badge->pipGroup = pips;
  for (int i = 0; i < DieCatalogue::kFaceCount; ++i) badge->pips.Add(ui::Icon(pips, kPip, Glyph::Seal));
  const auto number = ui::Chip(badge, theme::kTar).Hidden();
  badge->numberGroup = number;
  badge->numberText = ui::Text(number, {kRuleSize, true}).OneLine();
  return badge;
}

Ref<KeywordDetailPanel> BuildFaceEntry(ui::Parent parent) {
  const auto entry = With<KeywordDetailPanel>(ui::Row(parent, "Face").Gap(theme::kSmallGap).Pad(4));
  entry->countLabel = ui::Text(entry, theme::kStrong).Width(kCountWidth).OneLine().Centered();
  const auto icon = ui::Icon(entry, kFaceIcon);
  entry->icon = icon;
  const auto blocked = BuildMark(icon, Glyph::Ban, theme::kBad, 28).At(ui::Anchor::TopRight, {-6, -6}).Hidden();
  entry->blockedMarker = blocked;
  entry->keywords = blocked.Add<KeywordList>();
  entry->forcedMarker = BuildMark(icon, Glyph::Pin, theme::kGood, 28).At(ui::Anchor::TopLeft, {-6, -6}).Hidden();

  const auto texts = ui::Column(entry).Grow().Gap(0);
  const auto title = ui::Row(texts).Gap(theme::kSmallGap);
  // A long name with the numbers of its faces takes a second line rather than shrink below the names of the rows
  // around it.
  entry->nameLabel = ui::Text(title, {kRuleSize + 2, true});
  entry->newMarker = BuildTag(title, "New", theme::kGood).Hidden();
  entry->sealedBadge = BuildSealedBadge(title);
  entry->descriptionLabel = SmallRules(texts);
  entry->dimOverlay = ui::Box(entry, theme::kCream.WithAlpha(0.45f)).Fill().Hidden();
  entry->selectedMarker = ui::FocusRing(entry);
  return entry;
}

template <class Header>
Ref<Header> BuildHeaderAs(ui::Parent parent) {
  const auto header = With<Header>(ui::Well(parent, "Trait").Gap(2));
  const auto title = ui::Row(header).Gap(theme::kSmallGap);
  header->titleLabel = ui::Text(title, theme::kAccent).OneLine();
  const auto sameTrait = BuildTag(title, "TraitUnchanged", theme::kFadedInk);
  header->sameTraitMarker = sameTrait.Hidden();
  header->sameTraitNote = ui::HoverNote(sameTrait, kTraitUnchangedNoteKey);
  header->newTraitMarker = BuildTag(title, "New", theme::kGood).Hidden();
  header->descriptionLabel = SmallRules(header);
  header->selectedMarker = ui::FocusRing(header);
  return header;
}

Ref<DieSheetHeader> BuildHeader(ui::Parent parent, TraitText traitText) {
  if (traitText == TraitText::Shown) return BuildHeaderAs<DieSheetHeader>(parent);
  const auto header = BuildHeaderAs<TutorialDieSheetHeader>(parent);
  const Ref<TextLabel> label = header->descriptionLabel->text;
  header->typewriter = label->GetGameObject()->AddComponent<TypewriterText>();
  header->typewriter->typewriter = label->GetGameObject()->AddComponent<Typewriter>();
  header->typewriter->typewriter->label = label;
  return header;
}

}  // namespace

Ref<DieSheetHeader> BuildTraitHeader(ui::Parent parent) { return BuildHeaderAs<DieSheetHeader>(parent); }

Ref<GearInfoPanel> BuildGearInfoPanel(ui::Parent parent) {
  const auto gear = With<GearInfoPanel>(ui::Row(parent, "Gear").Gap(theme::kGap).Pad(4));
  const auto icon = ui::Icon(gear, theme::kIcon);
  gear->icon = icon;
  gear->categoryBadge = ui::Icon(icon, 28).At(ui::Anchor::BottomRight);
  const auto texts = ui::Column(gear).Grow().Gap(0);
  gear->nameText = ui::Text(texts, theme::kStrong).OneLine();
  gear->description = SmallRules(texts);
  gear->highlight = ui::FocusRing(gear);
  return gear;
}

namespace {

/// A class's picture, with the marks that both pages put on it.
struct ClassBadge {
  explicit ClassBadge(ui::Parent parent) : icon(ui::Icon(parent, theme::kIcon).Named("Class")) {
    pair = ui::Icon(icon, 26, Glyph::Sparkle).Colored(kGeodeColor).At(ui::Anchor::TopRight, {-8, -8});
    inherited = ui::Icon(icon, theme::kIcon, Glyph::Ban).Colored(theme::kBad).At(ui::Anchor::Center);
  }

  ui::Widget<Image> icon;
  Ref<Image> pair;
  Ref<Image> inherited;
};

Ref<KeywordMark> AddKeywordMark(const ui::Element& widget) {
  const auto mark = With<KeywordMark>(widget);
  mark->container = ui::FocusRing(widget);
  return mark;
}

Ref<DieDetailPanel> BuildDetailPage(ui::Widget<> page, TraitText traitText) {
  const auto panel = page.Add<DieDetailPanel>();
  const auto top = ui::Row(page).Gap(theme::kGap);
  panel->icon = ui::Icon(top, 88);
  const auto names = ui::Column(top).Grow().Gap(0);
  panel->nameText = ui::Text(names, theme::kHeading).OneLine();
  panel->subtitleText = ui::Text(names, theme::kCaption).OneLine();

  const auto noGear = BuildMark(top, Glyph::Lock, theme::kFadedInk);
  panel->extraMarker = noGear;
  panel->extraKeywords = AddKeywordMark(noGear);
  panel->extraKeywords->SetKeywords({std::string(die_keywords::kNoGearSlot)});
  const ClassBadge badge(top);
  panel->classIcon = badge.icon;
  panel->exclusiveMarker = badge.pair;
  panel->inheritedMarker = badge.inherited;
  panel->classKeywords = AddKeywordMark(badge.icon);
  // The lines of a die of many long faces scroll, keeping the page's width as the sheet's other rows do while they
  // fit; while they scroll, they leave room for the bar at their right.
  const auto lines = ui::FittedScrollColumn(page, kTallestLines, "Lines").MinHeight(0);
  ui::FlushUntilItScrolls(lines);
  panel->contents = BuildDieSheet(lines, /*withGear=*/true, traitText);
  return panel;
}

Ref<UpgradeTrackPanel> BuildUpgradeTrack(ui::Parent parent) {
  const auto track = With<UpgradeTrackPanel>(ui::Well(parent, "Upgrade track"));
  track->root = track;
  const auto heading = ui::Row(track).Gap(theme::kSmallGap);
  track->normalHeader = ui::Icon(heading, theme::kSmallIcon, Glyph::Upgrade);
  track->specialHeader = ui::Icon(heading, theme::kSmallIcon, Glyph::Gem).Colored(kGeodeColor);
  track->titleLabel = ui::Label(heading, {}, theme::kStrong).Grow().OneLine();
  track->takenMarker = BuildMark(heading, Glyph::Check, theme::kGood);
  track->specialTakenMarker = BuildMark(heading, Glyph::Check, kGeodeColor);
  track->takenList = ui::Row(track, "Taken").Centered();
  const auto open = ui::Row(track, "Open").Centered();
  track->openList = open;
  for (int i = 0; i < kTrackRows; ++i) {
    const auto picture = ui::Icon(open, theme::kIcon);
    const auto row = picture.Add<UpgradeTrackRow>();
    row->picture = picture;
    row->keywords = picture.Add<KeywordList>();
    row->openMarker = BuildMark(picture, Glyph::Plus, theme::kGood, 26).At(ui::Anchor::TopRight);
    track->rows.Add(row);
  }
  return track;
}

Ref<DieDescriptionPanel> BuildDescriptionPage(ui::Widget<> page) {
  const auto panel = page.Add<DieDescriptionPanel>();
  const auto top = ui::Row(page).Gap(theme::kGap);
  const auto names = ui::Column(top).Grow().Gap(0);
  panel->nameLabel = ui::Text(names, theme::kHeading).OneLine();
  panel->extraLabel1 = ui::Text(names, theme::kCaption).OneLine();
  const ClassBadge badge(top);
  panel->classIcon = badge.icon;
  panel->partyClassMarker = badge.pair;
  panel->classChangedMarker = badge.inherited;
  panel->classKeywords = badge.icon.Add<KeywordList>();
  panel->portrait = ui::Icon(page, theme::kPortrait).Self(Align::Center);
  panel->descriptionLabel = ui::Text(page);
  panel->extraLabel2 = ui::Text(page, theme::kCaption);
  panel->upgradeTrack = BuildUpgradeTrack(page);
  return panel;
}

/// Where a button stands for the tutorial's arrow, which comes from a fixed step beside it: the point that the
/// step's offset leads to from here is the button's middle.
Vec2 PivotForArrow(Vec2 arrowOffset, float size) { return Vec2(0.5f) - arrowOffset / size; }

/// The buttons head the sheet, so that they stay on the screen however tall its faces make it.
void AddOverlayButtons(Ref<DieInfoOverlay> overlay, ui::Parent parent) {
  constexpr float kSize = 52;
  // The lessons' arrows come from these steps beside the two buttons.
  constexpr Vec2 kTabArrow{20, -90};
  constexpr Vec2 kCloseArrow{-30, -70};
  constexpr float kArrowRoom = 72;
  const auto row = ui::Row(parent, "Buttons").Gap(theme::kSmallGap);
  overlay->listPrompt = ui::Prompt(row, InputActionId::Inspect);
  ui::Spacer(row);
  const auto tab = ui::IconButton(row, Glyph::Book, ui::Look::Secondary, kSize)
                       .Named(std::string(RunTutorial::kInfoTabName))
                       .Pivot(PivotForArrow(kTabArrow, kSize));
  overlay->tabButton = tab;
  overlay->tabPrompt = ui::PromptBeside(tab, InputActionId::PadSwitchTab, ui::Anchor::Left);
  // The arrow that points at the tab stands up and to its right: the close button keeps out of its way.
  ui::Empty(row, "Beside the tab").Size(kArrowRoom, kSize);
  const auto close = ui::IconButton(row, Glyph::Cross, ui::Look::Secondary, kSize)
                         .Named(std::string(RunTutorial::kInfoCloseName))
                         .Pivot(PivotForArrow(kCloseArrow, kSize));
  overlay->closeButton = close;
  overlay->closePrompt = ui::PromptBeside(close, InputActionId::Cancel, ui::Anchor::Right);
  // And the one at the close button, up and to its right, stays on the screen.
  ui::Empty(row, "Beside the close button").Size(kArrowRoom / 2, kSize);
}

/// Makes the frame a stack of tooltips, with its boxes hidden until keywords come.
ui::Widget<KeywordTooltipStack> FillTooltipStack(const ui::Widget<>& frame) {
  const auto stack = With<KeywordTooltipStack>(frame);
  stack->canvasGroup = frame.Fader();
  for (int i = 0; i < kTooltipBoxes; ++i) stack->boxes.Add(BuildTooltipBox(frame).Hidden());
  return stack;
}

/// The tooltips beside a die's sheet lie in a grid as wide as one of them, and run in two columns where a place
/// widens it.
ui::Widget<KeywordTooltipStack> BuildSheetTooltips(ui::Parent parent) {
  const auto grid = ui::Grid(parent, 0, {theme::kTooltipWidth, 0}).Named("Tooltips");
  return FillTooltipStack(grid.Width(theme::kTooltipWidth).Gap(theme::kSmallGap).ClickThrough());
}

void FitDieInfoOverlay(Ref<DieInfoOverlay> overlay, ui::Parent panel, TraitText traitText) {
  // The tooltips stand beside the sheet, low enough to leave the challenge cards, their tags and their Claim badges
  // in sight: the keyword that a tooltip explains is often what a card asks for.
  constexpr float kBelowChallenges = 290;
  const Vec2 besidePanel{-theme::kTooltipWidth - theme::kLargeGap, kBelowChallenges};
  // Where they would hide what the tutorial's arrow points at, or the board's cells that a die in hand is aimed at,
  // they go up beside the sheet's top, down beside its foot, or under the sheet, which stands beside the board; or,
  // where the board reaches up to the sheet, down beside it below the board's cells, over the end of the dice's tray,
  // in two columns where one would run off the screen's foot.
  // A page stands inside the sheet's padding; under the sheet, they line up with its right edge.
  const Vec2 underSheet{-kSheetPad, -kSheetPad - theme::kSmallGap};
  const List<MessagePlacement::Place> places{{{0, 1}, besidePanel},
                                             {{0, 1}, {besidePanel.x, 0}},
                                             {{0, 0}, {besidePanel.x, 0}},
                                             {{1, 0}, underSheet, {0, 0}, Vec2{1, 1}},
                                             {.anchor = {0, 1}, .inset = besidePanel, .belowTheCells = true},
                                             {.anchor = {0, 1},
                                              .inset = {-theme::kLargeGap, kBelowChallenges},
                                              .size = {2 * theme::kTooltipWidth + theme::kSmallGap, 0},
                                              .pivot = Vec2{1, 1},
                                              .belowTheCells = true}};
  const auto keepClear = [&places](const ui::Widget<KeywordTooltipStack>& tooltips) {
    tooltips.Add<ArrowClearance>()->places = places;
    return tooltips;
  };
  AddOverlayButtons(overlay, panel);

  const auto first = ui::Column(panel, "Details");
  overlay->firstPage = first;
  overlay->detailPanel = BuildDetailPage(first, traitText);
  overlay->firstTooltips = keepClear(BuildSheetTooltips(first).At(ui::Anchor::TopLeft, besidePanel));
  const auto second = ui::Column(panel, "Description").Hidden();
  overlay->secondPage = second;
  overlay->descriptionPanel = BuildDescriptionPage(second);
  overlay->secondTooltips = keepClear(BuildSheetTooltips(second).At(ui::Anchor::TopLeft, besidePanel));
}

/// In a fight the sheet stands over the pocket beside the board: while the pointer rests on a flask there, the sheet
/// fades and lets the press through, so that the flask shows and is taken up as it is without a sheet. Made shorter
/// to leave the pocket in sight, the sheet would scroll the faces of almost every die.
class SeeThroughOverTheFlask final : public Component {
 public:
  void LateUpdate() override {
    const bool through = overlay->IsOpen() && PointerOnAFlask();
    if (through == seeThrough) return;
    seeThrough = through;
    group->SetAlpha(through ? kFadedAlpha : 1);
    group->SetBlocksRaycasts(!through);
  }

  /// A sheet closed while the pointer was on a flask opens whole again.
  void OnDisable() override {
    seeThrough = false;
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
  }

  Ref<DieInfoOverlay> overlay;
  Ref<CanvasGroup> group;

 private:
  /// Enough of the sheet to show that it is still open.
  static constexpr float kFadedAlpha = 0.15f;

  bool PointerOnAFlask() const {
    if (InputManager::HasInstance() && InputManager::Instance()->GamepadMode()) return false;
    const Vec2 pointer = Input::MousePosition();
    const auto panel = GetTransform().As<RectTransform>();
    const Rect rect = panel->GetRect();
    const Vec2 corner = panel->LocalToScreen(rect.Min());
    const Vec2 opposite = panel->LocalToScreen(rect.Max());
    if (!Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite)).Contains(pointer)) return false;
    const Ref<Board> board = FindObjectOfType<Board>();
    const std::optional<RaycastHit> hit = board ? Physics::Pick(pointer) : std::nullopt;
    if (!hit) return false;
    const Ref<Transform> body = hit->collider->GetTransform();
    return board->spriteObjects.Any(
        [&body](const Ref<SpriteBoardObject>& flask) { return flask && body->IsChildOf(flask->GetTransform()); });
  }

  bool seeThrough = false;
};

template <class Overlay>
Ref<Overlay> BuildOverlayOfKind(ui::Parent screen, TraitText traitText) {
  const auto panel = ui::Panel(screen, "Die overlay").Width(kDieInfoWidth).Pad(kSheetPad).Gap(theme::kSmallGap);
  panel.At(ui::Anchor::TopRight, {theme::kGap, kTopMargin}).Hidden();
  const Ref<Overlay> overlay = panel.Add<Overlay>();
  const auto clear = panel.Add<SeeThroughOverTheFlask>();
  clear->overlay = overlay;
  clear->group = panel.Fader();
  FitDieInfoOverlay(overlay, panel, traitText);
  return overlay;
}

}  // namespace

Ref<DieInfoOverlay> BuildDieInfoOverlay(ui::Parent screen, TraitText traitText) {
  return BuildOverlayOfKind<DieInfoOverlay>(screen, traitText);
}

Ref<DieInfoOverlay> BuildPagedDieInfoOverlay(ui::Parent screen, TraitText traitText) {
  return BuildOverlayOfKind<DieInfoOverlayB>(screen, traitText);
}

ui::Widget<DieSheetPanel> BuildDieSheet(ui::Parent parent, bool withGear, TraitText traitText) {
  const auto sheet = With<DieSheetPanel>(ui::Column(parent, "Die sheet").Gap(theme::kSmallGap));
  sheet->headerSlot = ui::Column(sheet, "Header slot");
  sheet->header = BuildHeader(sheet->headerSlot, traitText);
  sheet->faceList = BuildFaceList(sheet);
  if (withGear) sheet->gearSection = BuildGearInfoPanel(sheet);
  return sheet;
}

ui::Widget<KeywordListPanel> BuildFaceList(ui::Parent parent) {
  const auto list = With<KeywordListPanel>(ui::Column(parent, "Faces").Gap(0));
  // An upgrade's card lists the faces that it takes away beside those that it gives, so a list holds room for a
  // die's faces before and after: as many as two dice have.
  for (int i = 0; i < 2 * DieCatalogue::kFaceCount; ++i) list->entries.Add(BuildFaceEntry(list));
  return list;
}

ui::Widget<FaceRowList> BuildFaceRowList(ui::Parent parent) {
  const auto list = With<FaceRowList>(ui::Column(parent, "Faces").Gap(theme::kSmallGap));
  for (int i = 0; i < DieCatalogue::kFaceCount; ++i) {
    const auto row = With<FaceRow>(ui::Row(list, "Face").Gap(theme::kSmallGap).Hidden());
    row->icon = ui::Icon(row, kFaceIcon);
    row->nameLabel = ui::Text(row, theme::kStrong).OneLine();
    row->descriptionLabel = SmallRules(row).Grow();
    row->sealedLabel = ui::Text(row, theme::kStrong).OneLine();
    list->rows.Add(row);
  }
  return list;
}

ui::Widget<KeywordTooltipStack> BuildTooltipStack(ui::Parent parent) {
  return FillTooltipStack(
      ui::Column(parent, "Tooltips").Width(theme::kTooltipWidth).Gap(theme::kSmallGap).ClickThrough());
}

ui::Widget<KeywordTooltipBox> BuildTooltipBox(ui::Parent parent) {
  const auto box = With<KeywordTooltipBox>(ui::DarkPanel(parent, "Tooltip").Pad(20).Gap(2));
  box->title = ui::Text(box, theme::kAccent);
  box->description = ui::Text(box).FontSize(kRuleSize);
  return box;
}

ui::Widget<RelicIcon> BuildRelicIcon(ui::Parent parent, float size) {
  const auto picture = ui::Icon(parent, size).Named("Relic");
  const auto relic = With<RelicIcon>(picture);
  relic->icon = picture;
  for (int tier = 1; tier <= RelicInventory::kHighestTier; ++tier) {
    const auto pips = ui::Row(picture, "Tier").Gap(0).At(ui::Anchor::Bottom, {0, -size / 12}).Hidden();
    for (int i = 0; i < tier; ++i) ui::Icon(pips, size / 4, Glyph::Spark);
    relic->tierPips.Add(pips);
  }
  relic->markerA = BuildMark(picture, Glyph::Check, theme::kGood, size / 3).At(ui::Anchor::TopRight).Hidden();
  relic->markerB = ui::FocusRing(picture);
  relic->markerC = BuildMark(picture, Glyph::Cross, theme::kBad, size / 3).At(ui::Anchor::TopRight).Hidden();
  return relic;
}

ui::Widget<RelicRowPanel> BuildRelicRow(ui::Parent parent) {
  const auto row = With<RelicRowPanel>(ui::Chip(parent).Named("Relics").MinHeight(theme::kLargeIcon));
  ui::Icon(row, theme::kSmallIcon, Glyph::Relic);
  for (int i = 0; i < RelicInventory::kCapacity; ++i) row->icons.Add(BuildRelicIcon(row, 80));
  row->prompt = ui::Prompt(row, InputActionId::Submit);
  row->highlight = ui::FocusRing(row);
  ui::Hoverable(row);
  return row;
}

ui::Widget<Image> BuildMark(ui::Parent parent, Glyph glyph, Color color, float size) {
  const auto disc = ui::Box(parent, color, theme::kRound).Named("Mark").Size(size, size);
  ui::Icon(disc, size * 0.64f, GlyphSprite(glyph)).At(ui::Anchor::Center);
  return disc;
}

ui::Widget<Image> BuildTag(ui::Parent parent, std::string_view key, Color color) {
  const auto tag = ui::Chip(parent, color).Named(std::string(key));
  ui::Label(tag, key, {20, true}).OneLine();
  return tag;
}

void RegisterDieInfoAssets() {
  const auto registerClass = [](DieClass dieClass, Color color, Glyph glyph) {
    RegisterIcon(asset_keys::kDieClass, EnumName(dieClass), {Plate::Hexagon, color, {glyph}});
  };
  registerClass(DieClass::Flint, theme::kEmber, Glyph::Bolt);
  registerClass(DieClass::Slate, theme::kTwilight, Glyph::Mountain);
  registerClass(DieClass::Quartz, theme::kDew, Glyph::Cycle);
  registerClass(DieClass::Amber, theme::kGold, Glyph::Sun);
  registerClass(DieClass::Geode, kGeodeColor, Glyph::Gem);
  registerClass(DieClass::Meteor, theme::kTar, Glyph::Burst);

  const auto registerDieCategory = [](DieCategory category, Glyph glyph) {
    RegisterIcon(asset_keys::kDieCategory, EnumName(category), {Plate::Circle, theme::kTwilight, {glyph}});
  };
  registerDieCategory(DieCategory::Thrower, Glyph::Toss);
  registerDieCategory(DieCategory::Mover, Glyph::Push);
  registerDieCategory(DieCategory::Gatherer, Glyph::Bag);
  registerDieCategory(DieCategory::Sealer, Glyph::Seal);
  registerDieCategory(DieCategory::Roller, Glyph::Reroll);
  registerDieCategory(DieCategory::Summoner, Glyph::Sparkle);
  registerDieCategory(DieCategory::Trader, Glyph::Scales);
  registerDieCategory(DieCategory::Helper, Glyph::Hand);

  const List<Glyph> digits = {Glyph::One, Glyph::Two, Glyph::Three, Glyph::Four};
  for (int i = 0; i < digits.Count(); ++i) {
    RegisterIcon(asset_keys::kNumber, ToText(i + 1), {Plate::Diamond, theme::kGold, {digits[i]}});
  }
  RegisterIcon(asset_keys::kNumber, asset_keys::kNegativeNumber, {Plate::Diamond, kGeodeColor, {Glyph::Sparkle}});

  // White, since the panels tint them.
  const auto registerCategory = [](GearCategory category, Glyph glyph) {
    RegisterIcon(asset_keys::kGearCategory, EnumName(category), {Plate::Diamond, Color::kWhite, {glyph}});
  };
  registerCategory(GearCategory::Rare, Glyph::Gem);
  registerCategory(GearCategory::Unique, Glyph::Crown);
  registerCategory(GearCategory::Bound, Glyph::Chain);
}

}  // namespace pebblor
