/*
 * Builds the codex's widgets and wires them into the components that drive them: a book with a
 * list of entries beside a page area, a track view, and a button that joins a row elsewhere on the
 * screen. The builders work alike: `With` puts a component on a laid-out widget, children go under
 * it, and references to them are stored in the component's fields. `BuildCodex` runs this for the
 * launcher at once. `RegisterCodexAssets` only files builders under a key and a name, for pages
 * that are made later under a parent given then.
 */
#include "scenes/hub/codex_prefabs.h"

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/ui/framework/widgets/gamepad_prompt.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/codex/codex_launcher.h"
#include "runlogic/ui/screens/codex/codex_pages.h"
#include "runlogic/ui/screens/codex/codex_panel.h"
#include "runlogic/ui/screens/codex/twist_icon_bar.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/theme.h"

namespace pebblor {
namespace {

// The list's buttons, the twist rows and the twist icons are made once, in these numbers, and
// start hidden. A longer list of content needs a higher number here.
constexpr int kEntries = 9;
constexpr int kTwistRows = 6;
constexpr int kTwistIcons = 6;
// The page's outer size. `PageFrame` pads it by 40 on each side, which leaves 1000 - 80 = 920 for
// the content; the 80 in `AddArrows` and `BuildPathPage` is that padding, so change them together.
constexpr Vec2 kPageSize{1000, 700};
constexpr float kTrackScale = 0.7f;
constexpr float kEntryWidth = 380;
constexpr theme::Type kPageText{26, false};

// Callers pass the same page twice, once as the component that receives the references and once as
// the parent of the widgets. With `prompts` false the function returns early, and `previousPrompt`
// and `nextPrompt` are left as the page's constructor set them.
void AddArrows(Ref<CodexPage> page, ui::Parent parent, bool prompts) {
  const auto row = ui::Row(parent, "Arrows").Width(kPageSize.x - 80).At(ui::Anchor::Bottom, {0, 24});
  const auto previous = ui::IconButton(row, Glyph::ChevronLeft);
  page->previousArrow = previous;
  // Takes up the width between the two buttons, which pushes them to opposite ends of the row.
  ui::Spacer(row);
  const auto next = ui::IconButton(row, Glyph::ChevronRight);
  page->nextArrow = next;
  if (!prompts) return;
  // Inside the arrows, where the row is empty: outside them they would reach over the page's edge.
  page->previousPrompt = ui::PromptBeside(previous, InputActionId::Left, ui::Anchor::Right);
  page->nextPrompt = ui::PromptBeside(next, InputActionId::Right, ui::Anchor::Left);
}

/// A page that fills the book's right side.
template <class Page>
ui::Widget<Page> PageFrame(ui::Parent parent, std::string name) {
  // The article, twist, choice and path pages share this size and centre in the same area, so they
  // lie on top of one another and just one can be read at a time.
  return With<Page>(
      ui::Column(parent, std::move(name)).Size(kPageSize).Pad(40).Gap(theme::kGap).At(ui::Anchor::Center));
}

Ref<CodexArticlePage> BuildArticlePage(ui::Parent area) {
  const auto page = PageFrame<CodexArticlePage>(area, "Article");
  const auto top = ui::Row(page).Gap(theme::kGap);
  page->picture = ui::Icon(top, 128);
  // The words take the width that the picture leaves. The body text below hangs from the page
  // itself, so it runs the full width under both.
  const auto words = ui::Column(top).Grow().Gap(0);
  page->titleLabel = ui::Text(words, theme::kHeading);
  page->subtitleLabel = ui::Text(words, theme::kCaption);
  page->bodyLabel = ui::Text(page, kPageText);
  AddArrows(page, page, true);
  return page;
}

// Comes back hidden, so a row stays out of sight until it has a twist to show. The unlocked mark
// is kept as a game object, which lets it be switched as a whole apart from the row.
ui::Widget<CodexTwistRow> BuildTwistRow(ui::Parent parent) {
  const auto row = With<CodexTwistRow>(ui::RowCard(parent, "Twist").Gap(theme::kGap));
  row->icon = ui::Icon(row, theme::kLargeIcon);
  const auto words = ui::Column(row).Grow().Gap(0);
  row->nameLabel = ui::Text(words, theme::kStrong);
  row->descriptionLabel = ui::Text(words, theme::kCaption);
  row->unlockedMarker = BuildMark(row, Glyph::Unlock, theme::kGood, 40)->GetGameObject();
  return row.Hidden();
}

Ref<CodexTwistPage> BuildTwistPage(ui::Parent area) {
  const auto page = PageFrame<CodexTwistPage>(area, "Twists");
  ui::Label(page, "CodexTwistTitle", theme::kHeading).OneLine();
  // The order in which the rows are added is their order down the page, so index 0 of `rows` is
  // the topmost.
  for (int i = 0; i < kTwistRows; ++i) page->rows.Add(BuildTwistRow(page));
  AddArrows(page, page, true);
  return page;
}

ui::Widget<CodexChoiceCard> BuildChoiceCard(ui::Parent parent) {
  const auto card = With<CodexChoiceCard>(ui::Card(parent, "Option").Width(420).Gap(theme::kSmallGap));
  card->optionLabel = ui::Text(card, theme::kTitle).Centered();
  card->icon = ui::Icon(card, 120).Self(Align::Center);
  card->textLabel = ui::Text(card, kPageText).Centered();
  // Made after the caption, the picture and the text, so that the veil lies over them.
  card->unavailableMarker = ui::Veil(card)->GetGameObject();
  ui::Hoverable(card);
  return card;
}

Ref<CodexChoicePage> BuildChoicePage(ui::Parent area) {
  const auto page = PageFrame<CodexChoicePage>(area, "Choice");
  page->titleLabel = ui::Text(page, theme::kHeading);
  page->bodyLabel = ui::Text(page, kPageText);
  // The page has exactly two named card fields, not a list; a third option would need a field of
  // its own as well as a card here.
  const auto cards = ui::Row(page, "Options").Gap(theme::kLargeGap).Centered();
  page->firstCard = BuildChoiceCard(cards);
  page->secondCard = BuildChoiceCard(cards);
  AddArrows(page, page, true);
  return page;
}

Ref<CodexPathPage> BuildPathPage(ui::Parent area) {
  const auto page = PageFrame<CodexPathPage>(area, "Path");
  page->titleLabel = ui::Text(page, theme::kHeading);
  // At a scale of 0.7 this frame of 920 by 480 covers 644 by 336 on the page. What is put under
  // the anchor inherits the scale, so it can keep the measures of the full-size track.
  page->trackAnchor = ui::Empty(page, "Track").Size(kPageSize.x - 80, 480).Frame();
  // The track is drawn for the whole screen; the page shows it smaller.
  page->trackAnchor->SetLocalScale(Vec3(kTrackScale));
  AddArrows(page, page, true);
  return page;
}

// The entry is hidden as a whole, while its gold ring is only disabled as a component. Showing the
// entry therefore does not light the ring; `highlight` has to be enabled separately.
ui::Widget<CodexEntryButton> BuildEntry(ui::Parent column) {
  const auto card = ui::RowCard(column, "Entry").Width(kEntryWidth).MinHeight(64);
  const auto entry = With<CodexEntryButton>(card);
  entry->frame = card.Get();
  const auto ring = ui::Box(card, theme::kGold).Fill();
  ring->shape->frameWidth = 4;
  entry->highlight = ring.Get();
  ring->SetEnabled(false);
  entry->label = ui::Text(card, theme::kStrong);
  ui::Hoverable(card);
  return entry.Hidden();
}

// The component sits on the book's body, inside the view that `BuildCodex` makes. The backdrop
// belongs to that view, not to the panel.
Ref<CodexPanel> BuildPanel(ui::Parent view) {
  const auto body = ui::Panel(view, "Book").Pad(36).Gap(theme::kGap).At(ui::Anchor::Center);
  const auto panel = With<CodexPanel>(body);
  const auto heading = ui::Row(body, "Heading").Gap(theme::kGap);
  ui::Icon(heading, theme::kIcon, Glyph::Scroll);
  const auto words = ui::Column(heading).Grow().Gap(0);
  panel->titleLabel = ui::Text(words, theme::kTitle);
  panel->introLabel = ui::Text(words, theme::kCaption);
  const auto close = ui::IconButton(heading, Glyph::Cross);
  panel->closeButton = close;
  panel->closePrompt = ui::PromptBeside(close, InputActionId::Cancel, ui::Anchor::Left);

  const auto sides = ui::Row(body, "Sides").Gap(theme::kGap).AlignY(Align::Start);
  const auto list = ui::Column(sides, "Contents").Gap(theme::kSmallGap);
  for (int i = 0; i < kEntries; ++i) panel->entries.Add(BuildEntry(list));
  // The well has the size of the pages, so each page centred in it fills it exactly.
  const auto area = ui::Well(sides, "Page").Size(kPageSize);
  panel->articlePage = BuildArticlePage(area);
  panel->twistPage = BuildTwistPage(area);
  panel->choicePage = BuildChoicePage(area);
  panel->pathPage = BuildPathPage(area);
  // An empty frame as large as the well, made after the four fixed pages so that what is put in it
  // lies over them. The pages from `BuildExtraPage` fill their parent and rely on it having a
  // size.
  panel->extraPageAnchor = ui::Empty(area, "Foe page").Fill().Frame();
  return panel;
}

Ref<TextListAdapter> BuildButton(ui::Parent buttonRow) {
  const auto row = ui::Row(buttonRow, "Book button").Gap(theme::kSmallGap);
  const auto adapter = With<TextListAdapter>(row);
  const auto press = ui::IconButton(row, Glyph::Scroll);
  ui::HoverWords(press, CodexLauncher::kCaptionKey, /*below=*/true);
  // The handler pairs the adapter's pointer with a method. The adapter sits on the row that holds
  // the button, so the two belong to the same branch of the tree.
  press->SetClickHandler({adapter.Get(), &TextListAdapter::Press});
  adapter->firstVisual = press->GetGameObject();
  adapter->prompt = ui::PromptBeside(press, InputActionId::ToggleCodex, ui::Anchor::Left);
  const auto twists = With<TwistIconBar>(ui::Row(row, "Twists").Gap(4));
  for (int i = 0; i < kTwistIcons; ++i) {
    const auto picture = ui::Icon(twists, theme::kSmallIcon).Hidden();
    const auto icon = With<TwistIcon>(picture);
    icon->icon = picture;
    // A half-transparent dark sheet that fills the icon and is its child, so it hides along with
    // it. It is active from the start: an icon that is shown looks dimmed until the mark is
    // switched off.
    icon->inactiveMark = ui::Box(icon, theme::kNight.WithAlpha(0.5f), theme::kRound).Fill()->GetGameObject();
    twists->icons.Add(icon);
  }
  // The same row is stored twice: as the component that holds the icons, and as the game object
  // with which the whole strip can be switched.
  adapter->twistList = twists;
  adapter->secondVisual = twists->GetGameObject();
  const Ref<Animator> animator = adapter->animator = With<Animator>(row);
  const auto news = BuildMark(press, Glyph::Exclaim, theme::kBad, 24).At(ui::Anchor::TopRight).Hidden();
  // Each state holds the badge's active flag at one value from time 0, and the transitions follow
  // a bool both ways, so the badge stays up for as long as the parameter is true. The mark is also
  // built hidden, to match the quiet state.
  animator->AddState("Quiet", AnimationClip(0.1f).Active(news->GetGameObject(), {{0, false}}));
  animator->AddState("News", AnimationClip(0.1f).Active(news->GetGameObject(), {{0, true}}));
  animator->AddTransition("Quiet", "News", When::Bool(TextListAdapter::kMarkerParameter, true));
  animator->AddTransition("News", "Quiet", When::Bool(TextListAdapter::kMarkerParameter, false));
  return adapter;
}

/// The foe's page of each place. The page of the quota's place changes with the option that the run took. It fills
/// the room that the book keeps for it, as the book sets it no size of its own: with a size of its own, the book took
/// it to nought, and its words ran out of the page on one line each.
template <class Page>
Ref<Page> BuildExtraPage(Ref<Transform> parent, int labels) {
  // `labels` must cover the fields that the page's type has: four for a quad, three for a triple,
  // one otherwise, since the branches below index `made` without checking. `if constexpr` drops
  // the branches that do not apply, so a page need not have the fields they name. `is_base_of_v`
  // holds for the class itself and for those derived from it, so a variant takes its base's
  // branch.
  const auto page = With<Page>(ui::Column(parent, "Foe").Fill().Pad(40).Gap(theme::kGap));
  page->titleLabel = ui::Text(page, theme::kHeading);
  List<Ref<TextLabel>> made;
  for (int i = 0; i < labels; ++i) made.Add(ui::Text(page, kPageText).Get());
  if constexpr (std::is_base_of_v<CodexExtraPageQuad, Page>) {
    page->firstLabel = made[0];
    page->secondLabel = made[1];
    page->thirdLabel = made[2];
    page->fourthLabel = made[3];
  } else if constexpr (std::is_base_of_v<CodexExtraPageTriple, Page>) {
    page->firstLabel = made[0];
    page->secondLabel = made[1];
    page->thirdLabel = made[2];
  } else {
    page->partLabel = made[0];
  }
  AddArrows(page, page, false);
  return page;
}

// Number 0 gives the bare name of the kind, and a higher one adds a suffix: `SceneA` with 2
// becomes the kind's name followed by "_2". Lookups must build the name in the same way.
std::string PageName(AssetKind kind, int number) {
  return EnumName(kind) + (number > 0 ? "_" + std::to_string(number) : "");
}

// A glyph's place in the list is the numeric value of its `CodexCategory`, so the list must follow
// the enum's order. An entry belongs to the category whose name, after an underscore, ends its
// key. The loop does not stop at a match, so the last one wins, and an entry with no match gets
// the book.
List<Ref<Asset>> DrawSectionPictures() {
  const List<Glyph> glyphs = {Glyph::Question, Glyph::Planet, Glyph::Flag,  Glyph::Swap, Glyph::One, Glyph::Two,
                              Glyph::Map,      Glyph::Scroll, Glyph::Skull, Glyph::Bolt, Glyph::Info};
  List<Ref<Asset>> pictures;
  for (const Ref<CodexEntry> entry : CodexTable::entries) {
    Glyph glyph = Glyph::Book;
    for (int c = 0; c < glyphs.Count(); ++c) {
      if (entry->key.ends_with("_" + EnumName(static_cast<CodexCategory>(c)))) glyph = glyphs[c];
    }
    pictures.Add(ComposeIcon(entry->key, {Plate::Circle, theme::kTwilight, {glyph}}));
  }
  return pictures;
}

}  // namespace

// The launcher lives on a layer of the canvas, but its button is built under `buttonRow`, a
// different branch, so hiding the layer leaves the button in place. The track view is made after
// the book's view and so lies over it.
Ref<CodexLauncher> BuildCodex(ui::Parent canvas, ui::Parent buttonRow) {
  const auto layer = ui::Layer(canvas, "Codex");
  const auto launcher = With<CodexLauncher>(layer);
  launcher->button = BuildButton(buttonRow);

  const auto codexView = ui::Layer(layer, "Codex view");
  ui::Backdrop(codexView);
  launcher->codexPanel = BuildPanel(codexView);
  launcher->codexView = codexView->GetGameObject();

  const auto trackView = ui::Layer(layer, "Track view");
  ui::Backdrop(trackView);
  launcher->trackParent = ui::Empty(trackView, "Track").Size(1600, 800).At(ui::Anchor::Center).Frame();
  // Pause is the one thing that the track lets by; the bar's button under the backdrop would never take the click.
  const auto pauseRow = ui::Row(trackView, "Buttons").At(ui::Anchor::TopRight, {theme::kMargin, theme::kBarTop});
  launcher->trackPauseButton = ui::IconButton(pauseRow, Glyph::Pause);
  launcher->trackView = trackView->GetGameObject();
  return launcher;
}

void RegisterCodexAssets() {
  using enum AssetKind;
  // The pages share one key and differ by name alone, so a kind and number may be used just once
  // here.
  const auto page = [](AssetKind kind, int number, auto build) {
    RegisterPrefab(asset_keys::kCodexPage, PageName(kind, number), build);
  };
  // The page's type and the label count are given separately and have to agree. Battle and SceneB
  // use the same type under two names, while SceneA has three pages, numbered 0 to 2.
  page(Battle, 0, [](Ref<Transform> parent) { return BuildExtraPage<CodexExtraPageTriple>(parent, 3); });
  page(SceneC, 0, [](Ref<Transform> parent) { return BuildExtraPage<CodexExtraPageSingle>(parent, 1); });
  page(SceneA, 0, [](Ref<Transform> parent) { return BuildExtraPage<CodexExtraPageQuad>(parent, 4); });
  page(SceneA, 1, [](Ref<Transform> parent) { return BuildExtraPage<CodexExtraPageTripleAlt>(parent, 3); });
  page(SceneA, 2, [](Ref<Transform> parent) { return BuildExtraPage<CodexExtraPageQuadAlt>(parent, 4); });
  page(SceneB, 0, [](Ref<Transform> parent) { return BuildExtraPage<CodexExtraPageTriple>(parent, 3); });
  // The function is handed over, not called here. It reads `CodexTable::entries` when it runs, so
  // the table has to be filled by then.
  RegisterAssets(asset_keys::kCodexIcon, &DrawSectionPictures);
}

}  // namespace pebblor
