#include "scenes/fight/board_screen.h"

#include "runlogic/encounter/battle_scene_keys.h"
#include "runlogic/ui/framework/scenes/scene_keys.h"
#include "scenes/fight/reward_preview.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/animation/feedback_player.h"
#include "engine/animation/tweens.h"
#include "engine/core/color.h"
#include "engine/core/coroutine.h"
#include "engine/core/math.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/meshes.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "runlogic/board/board.h"
#include "runlogic/encounter/dice_lineup.h"
#include "runlogic/framework/assets/asset_keys.h"
#include "runlogic/framework/input_action_id.h"
#include "runlogic/framework/movement/movable_object.h"
#include "runlogic/input/arc_preview.h"
#include "runlogic/input/board_pointer_controller.h"
#include "runlogic/map/relics/relic_view_list.h"
#include "runlogic/map/sweep/cell_projectile.h"
#include "runlogic/map/sweep/item_sweeper.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/presentation/props/counter_prop.h"
#include "runlogic/presentation/props/jump_consumables.h"
#include "runlogic/presentation/props/sprite_cycle_prop.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/ui/screens/board/cell_overlay_info_panel.h"
#include "runlogic/ui/screens/scene_adapters/board_info_adapters.h"
#include "runlogic/ui/screens/scene_adapters/counter_fade_adapter.h"
#include "runlogic/ui/screens/scene_adapters/counter_panels.h"
#include "runlogic/ui/screens/scene_adapters/encounter_reward_adapter.h"
#include "runlogic/ui/screens/statuses/status_grid.h"
#include "scenes/art/glyphs.h"
#include "scenes/asset_catalog.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/board/board_prefabs.h"
#include "scenes/die_info/die_info_prefabs.h"
#include "scenes/fight/challenge_prefabs.h"
#include "scenes/map/run_map_prefabs.h"
#include "scenes/rules/board_object_prefabs.h"
#include "scenes/run/dealer_models.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

using theme::kMargin;
using theme::kSmallGap;

/// What the round counts, said while the pointer is on it.
constexpr std::string_view kRoundNoteKey = "RoundNumberNote";
/// Puts the board under the challenge row, which is left of the screen's middle.
constexpr Vec3 kViewShift{0.11f, 0, 0};
constexpr float kLineupViewBack = 0.06f;
constexpr int kRelicViews = 3;
/// The most marks that an encounter carries.
constexpr int kMostMarks = 3;
/// One swell of the end-turn button while it asks to be pressed.
constexpr float kCallSeconds = 0.8f;
/// The light round the button while it asks to be pressed: its colour, how far it reaches out, how thick it is, and
/// how faint it gets between swells, which stays plain enough to be seen in any single picture.
constexpr Color kCallLight = Color::Hex(0xFFF6C8);
constexpr float kCallReach = 8;
constexpr float kCallWidth = 7;
constexpr float kCallFaintest = 0.75f;

Ref<Transform> Point(std::string_view name, Ref<Transform> parent, Vec3 position = kZero) {
  const Ref<Transform> point = GameObject::Create(std::string(name), parent)->GetTransform();
  point->SetLocalPosition(position);
  return point;
}

Ref<FeedbackPlayer> Punch(Ref<Transform> target, float amount) {
  const auto feedback = target->GetGameObject()->AddComponent<FeedbackPlayer>();
  feedback->AddPunchScale(target, amount);
  return feedback;
}

}  // namespace

Ref<ArcPreview> BuildArc(Ref<Transform> world) {
  const auto ball = [](float size) {
    return MakePrefab("Arc dot", [size](Ref<Transform> parent) {
      const auto dot = MeshRenderer::Create("Arc dot", parent, meshes::Sphere(), Material::Unlit(Color::kWhite));
      dot->GetTransform()->SetLocalScale(Vec3(size));
      return dot;
    });
  };
  const auto arc = GameObject::Create("Arc", world)->AddComponent<ArcPreview>();
  arc->height = 0.1f;
  arc->spacing = 0.05f;
  arc->endGap = 0.02f;
  arc->speed = 3;
  arc->dotPrefab = ball(0.016f);
  arc->markerPrefab = ball(0.04f);
  return arc;
}

namespace {

/// The end-turn prop and its button, on which the tutorial's version hangs its light.
template <class Prop>
struct EndTurnParts {
  Ref<Prop> prop;
  Ref<RectTransform> button;
};

template <class Prop>
EndTurnParts<Prop> BuildEndTurnAs(ui::Parent parent) {
  // The corner holds the prop, which stands a little above its own middle, so that the tutorials' arrow, a step
  // below that, points into its button over its words.
  constexpr float kWidth = 280;
  constexpr Vec2 kArrowPivot{0.5f, 0.65f};
  const auto corner = ui::Column(parent, "End turn corner").At(ui::Anchor::BottomRight, {kMargin, 28});
  const auto column = ui::Column(corner, "End turn").Width(kWidth).Gap(kSmallGap).Pivot(kArrowPivot);
  const auto prop = column.Add<Prop>();
  // The turn and the coins stand either side of the lane down which the lessons' arrow comes to the button, and the
  // button's words sit low, under the arrow's point.
  constexpr float kArrowLane = 80;
  constexpr float kSide = (kWidth - kArrowLane) / 2;
  constexpr Padding kLowWords{28, 30, 28, 12};
  const auto state = ui::Row(column).Gap(kArrowLane);
  const auto turn = ui::Row(state, "Turn").Width(kSide).AlignX(Align::End);
  prop->turnPanel = state.Add<EncounterCounterPanel>();
  prop->turnPanel->countLabel = ui::Label(turn, {}, theme::kStrong).OneLine().Outlined();
  prop->counter = BuildCoinCounter(ui::Row(state, "Coins").Width(kSide), false);

  const auto button = ui::ButtonFace(column, ui::Look::Primary).Height(84).Pad(kLowWords);
  if constexpr (std::is_same_v<Prop, HighlightEffect>) {
    // The tutorial fight's button is clicked itself; on the fight's own screen the board's pointer ends the turn.
    ui::Clickable(button)->onClick.Add(Unowned([prop] { prop->Press(); }));
  } else {
    ui::Hoverable(button);
  }
  prop->prompt = ui::Prompt(button, InputActionId::Confirm);
  ui::Label(button, "EndTurn", theme::kHeading).OneLine();
  prop->turnPanel->bonusLabel = ui::Text(button, theme::kStrong).OneLine();
  // The warnings hang beside the button, level with its foot and clear of the column: taking room in it, they raised
  // the button and the turn and the coins above it under an open die's sheet. Low, they keep under the tray's dice.
  const auto warnings = ui::Column(button, "Warnings").Gap(kSmallGap).ClickThrough();
  warnings.At(ui::Anchor::BottomLeft, {-kSmallGap, 0}).Pivot({1, 0});
  prop->turnPanel->alternativeObject = BuildTag(warnings, "LastTurn", theme::kBad).Self(Align::End).Hidden();
  prop->turnPanel->runEndsObject =
      BuildTag(warnings, EncounterCounterPanel::kEndsRunKey, theme::kBad).Self(Align::End).Hidden();
  // The price shows only from the limit on, and never in a fight without one: the note says why, over the turn and
  // the coins, which it would hide from the one who reads it to decide whether to end the turn.
  prop->turnPanel->limitNote = ui::HoverNoteAbove(button, column, EncounterCounterPanel::kNoLimitNoteKey);
  prop->turnPanel->limitNote->waitsOffWords = true;

  const Ref<Animator> warning = prop->warningAnimator = button.Add<Animator>();
  const auto tinted = [&](Color color) {
    return AnimationClip(0.1f).Tint(Unowned([face = button.Get()](Color tint) { face->color = tint; }), {{0, color}});
  };
  warning->AddState("Calm", tinted(theme::kGold));
  warning->AddState("Warning", tinted(Color::Hex(0xFF9A6B)));
  warning->AddTransition("Calm", "Warning", When::Bool(CounterProp::kWarningParameter, true));
  warning->AddTransition("Warning", "Calm", When::Bool(CounterProp::kWarningParameter, false));

  const Ref<Animator> press = prop->pressAnimator = column.Add<Animator>();
  const auto squeeze = [&](float size) {
    return AnimationClip(0.2f).Scale(column, {{0, 1}, {0.07f, size}, {0.2f, 1}});
  };
  press->AddState("Still");
  press->AddTriggeredState(CounterProp::kPressTrigger, squeeze(0.94f), "Still");
  press->AddTriggeredState(CounterProp::kWarningPressTrigger, squeeze(0.86f), "Still");
  return {prop, button};
}

Ref<CounterProp> BuildEndTurn(ui::Parent parent) { return BuildEndTurnAs<CounterProp>(parent).prop; }

/// Gives a rule text of the side column its notes: they stand beside the panel, level with its top, and over the
/// cards and the board that are drawn after it.
template <class Panel>
void ExplainBeside(const Panel& panel, Ref<KeywordPanel> words) {
  const auto tooltips = BuildTooltipStack(panel).At(ui::Anchor::TopRight, {-kSmallGap, 0}).Pivot({0, 1});
  tooltips.template Add<Canvas>()->SetSortingOrder(1);
  tooltips->Init();
  words->SetHandlers(tooltips->TooltipHandler(), tooltips->ChangedHandler());
}

template <class Panel>
Ref<TitledTextAdapter> BuildTitleIn(const Panel& panel) {
  const auto title = panel.template Add<TitledTextAdapter>();
  title->panel = panel.template Add<TwoLabelPanel>();
  title->panel->titleLabel = ui::Text(panel, theme::kAccent);
  title->panel->textLabel = ui::RuleText(panel).FontSize(21);
  ExplainBeside(panel, title->panel->textLabel);
  return title;
}

Ref<TitledTextAdapter> BuildTitle(ui::Parent side, Ref<BoardPointerController> screen) {
  constexpr float kPanelPadding = 18;
  const auto panel = ui::DarkPanel(side, "Encounter").Pad(kPanelPadding).Gap(4);
  const auto title = BuildTitleIn(panel);

  const auto round = ui::Row(panel, "Round").Gap(kSmallGap);
  // The number is the round, which the cards' texts speak of ("thrown in an odd round"). It goes on past the last die
  // in the lineup, so "Throw" would promise a throw that cannot come. The caption is short enough to stand on one line
  // beside the number in its full type: on two lines it would push down what stands below the panel, where the guide's
  // speech finds its room.
  ui::Label(round, "RoundNumber", theme::kCaption).OneLine();
  screen->roundDisplay = round.Add<CountLabelPanel>();
  screen->roundDisplay->label = ui::Text(round, theme::kCaption, "1").OneLine();
  // The short caption cannot say that the count starts again each turn, nor why it matters: its note does.
  const auto note = ui::HoverNote(round, kRoundNoteKey);
  // It hangs below the row over the words of the side column, which start at the column's edge: from the row, inside
  // the panel's padding, it would leave the first letters of each of their lines in sight. It is as wide as the
  // column, past each edge alike: wider, it ran on over the words of the first card.
  constexpr float kPastTheColumnsEdge = 12;
  constexpr float kBelowTheRow = 10;
  note->places = {{.anchor = {0, 0},
                   .pivot = {0, 1},
                   .offset = {-(kPanelPadding + kPastTheColumnsEdge), -kBelowTheRow},
                   .width = kFightSideWidth + 2 * kPastTheColumnsEdge}};

  const auto groups = ui::Column(panel, "Marks").Gap(4);
  screen->lightColours = screen->GetGameObject()->AddComponent<LightColourAdapter>();
  const Ref<UnlockGroupsPanel> marks = groups.Add<UnlockGroupsPanel>();
  screen->lightColours->groupsPanel = marks;
  const auto one = ui::Column(groups, "One mark");
  marks->singleGroupObject = one;
  marks->singleEntry = BuildUnlockGroupEntry(one);
  const auto several = ui::Column(groups, "Several marks").Gap(4);
  marks->multiGroupObject = several;
  for (int i = 0; i < kMostMarks; ++i) marks->entries.Add(BuildUnlockGroupEntry(several));
  return title;
}

Ref<AttachedRulePanel> BuildRulePanel(ui::Parent parent) {
  const auto card = ui::Card(parent, "Rule").Gap(kSmallGap);
  const auto panel = card.Add<AttachedRulePanel>();
  const auto heading = ui::Row(card);
  panel->icon = ui::Icon(heading, 48);
  panel->title = ui::Text(heading, theme::kStrong).Grow();
  panel->description = ui::RuleText(card).FontSize(22);
  return panel;
}

Ref<CellOverlayInfoPanel> BuildOverlayPanel(ui::Parent parent) {
  const auto card = ui::Card(parent, "Overlay").Gap(kSmallGap);
  const auto panel = card.Add<CellOverlayInfoPanel>();
  const auto heading = ui::Row(card);
  panel->icon = ui::Icon(heading, 48);
  panel->titleLabel = ui::Text(heading, theme::kStrong).Grow();
  panel->descriptionLabel = ui::RuleText(card).FontSize(22);
  ExplainBeside(card, panel->descriptionLabel);
  return panel;
}

Ref<StatusGridEntry> BuildStatusEntry(ui::Parent grid, float size) {
  const auto place = ui::Empty(grid, "Status").Size(size, size);
  const auto entry = place.Add<StatusGridEntry>();
  const auto plate = ui::Empty(place, "Slot").Fill();
  const auto slot = plate.Add<StatusSlot>();
  entry->slot = slot;
  const auto body = ui::Empty(plate).Fill();
  for (Color color : {theme::kGood, theme::kBad, theme::kTwilight}) {
    const auto frame = ui::Box(body, color, 14).Fill();
    frame->SetRaycastTarget(true);
    slot->frames.Add(frame.Get());
  }
  slot->icon = ui::Icon(body, size - 12).At(ui::Anchor::Center);
  slot->normalLook = ui::Box(body, theme::kNight.WithAlpha(0.25f), 14).Fill();
  slot->selectedLook = ui::FocusRing(body);
  const auto count = ui::Text(body, theme::kStrong).Outlined().At(ui::Anchor::BottomRight, {0, -6});
  slot->countLabel = count;
  slot->badge = count;
  slot->popTarget = body;
  slot->effect = plate.Add<FeedbackPlayer>();
  slot->effect->AddTween(
      {slot, [view = &*slot] { return Tweens::Scale(view->popTarget, 1, 0.3f)->SetEase(Ease::OutBack); }});
  return entry;
}

Ref<StatusEffectListPanel> BuildStatusList(ui::Parent parent) {
  const auto panel = ui::DarkPanel(parent, "Statuses").Pad(16).Gap(kSmallGap);
  const auto list = panel.Add<StatusEffectListPanel>();
  for (const int columns : {2, 3, 4}) {
    const float size = columns == 4 ? 48 : 56;
    const auto cells = ui::Grid(panel, columns, Vec2(size)).Gap(kSmallGap);
    list->grids.Add(cells.Add<StatusGrid>());
    for (int i = 0; i < columns * columns; ++i) list->grids.Last()->entries.Add(BuildStatusEntry(cells, size));
  }
  const auto detail = ui::RuleText(panel).FontSize(22);
  list->detailLabel = detail;
  list->detailObject = detail;
  ExplainBeside(panel, list->detailLabel);
  list->selectionMarker = ui::FocusRing(panel);
  return list;
}

Ref<StatusPanelAdapter> BuildStatusPanel(ui::Parent side) {
  const auto column = ui::Column(side, "Side panel").Gap(kSmallGap);
  const auto adapter = column.Add<StatusPanelAdapter>();
  adapter->placeholder = ui::Label(column, "FightHint", theme::kCaption).Outlined();
  adapter->detailPanel = BuildRulePanel(column);
  adapter->itemPanel = BuildRulePanel(column);
  adapter->overlayPanel = BuildOverlayPanel(column);
  adapter->statusList = BuildStatusList(column);
  return adapter;
}

Ref<RelicViewList> BuildRelicViews(ui::Parent parent) {
  constexpr float kSize = 80;
  const auto row = ui::Row(parent, "Relics").Gap(kSmallGap).At(ui::Anchor::BottomLeft, {24, 28});
  const auto list = row.Add<RelicViewList>();
  for (int i = 0; i < kRelicViews; ++i) {
    const auto place = ui::Empty(row, "Relic").Size(kSize, kSize);
    const auto view = place.Add<RelicView>();
    ui::Box(place, theme::kDusk.WithAlpha(0.6f), theme::kRound).Fill()->SetRaycastTarget(true);
    view->glow = ui::Box(place, theme::kGold, theme::kRound).Fill(-4).Get();
    const auto icon = BuildRelicIcon(place, kSize).At(ui::Anchor::Center);
    view->icon = icon;
    view->iconGroup = icon.Fader();
    const auto status = ui::Text(place, theme::kStrong).Outlined().At(ui::Anchor::BottomRight, {0, -8});
    view->statusText = status;
    view->statusRoot = status;
    view->firedFeedback = Punch(place, 0.3f);
    view->actedMark =
        ui::Icon(place, theme::kSmallIcon, Glyph::Check).Colored(theme::kGood).At(ui::Anchor::TopRight, {4, 4});
    list->views.Add(view);
  }
  list->focusObject = ui::FocusRing(row);
  return list;
}

void BuildTable(Ref<BoardPointerController> screen) {
  const Ref<Transform> world = screen->GetTransform();
  screen->board = BuildBoard(world);
  screen->lineup = BuildLineup(screen->board, world);
  screen->lineupParent = Point("Lineup place", world, screen->lineup->GetTransform()->LocalPosition());
  screen->extraPropParent = Point("Keepsake place", world, {-0.66f, 0, -0.44f});
  // The keep's old boulder stands in the right-hand column, right of the pocket and below the place's card, so that
  // it hides no potion and no card hides it.
  Point(battle_keys::kCharacterAnchor, world, {0.88f, 0, -0.12f});
  screen->arc = BuildArc(world);

  const auto view = [&](const char* name, float back) {
    const Ref<Transform> pose = Point(name, world);
    AimAtBoard(pose);
    pose->SetPosition(pose->Position() + kViewShift - pose->Forward() * back);
    return pose;
  };
  screen->boardViewTarget = view("Board view", 0);
  screen->focusTarget = view("Lineup view", kLineupViewBack);
}

template <class Potion>
void RegisterPotion(std::string_view key, Color color, Glyph glyph, StatusKind kind = StatusKind::None) {
  RegisterIcon(asset_keys::kConsumableIcon, key, {Plate::Circle, color, {glyph}});
  RegisterPrefab(asset_keys::kConsumable, key, [=](Ref<Transform> parent) {
    const auto potion = GameObject::Create("Potion", parent)->AddComponent<Potion>();
    if constexpr (std::is_same_v<Potion, CellEffectConsumable>) potion->effectKind = kind;
    DressConsumable(potion, color, glyph);
    return potion;
  });
}

Ref<CellProjectile> BuildHazard(Ref<Transform> parent) {
  const auto ball = MeshRenderer::Create("Hazard", parent, meshes::Sphere(), Material::Lit(theme::kTar));
  ball->GetTransform()->SetLocalScale(Vec3(0.09f));
  const auto projectile = ball->GetGameObject()->AddComponent<CellProjectile>();
  projectile->mover = ball->GetGameObject()->AddComponent<MovableObject>();
  return projectile;
}

/// The keepsake's pictures, in the order that pokes show them.
constexpr Glyph kKeepsakePictures[] = {Glyph::Sun, Glyph::Moon, Glyph::Flower, Glyph::Gem};
constexpr float kKeepsakeSize = 0.13f;

Ref<SpriteCycleProp> BuildKeepsake(Ref<Transform> parent) {
  const Ref<GameObject> root = GameObject::Create("Keepsake", parent);
  const auto prop = root->AddComponent<SpriteCycleProp>();
  for (const Glyph glyph : kKeepsakePictures)
    prop->sprites.Add(ComposeIcon(GlyphName(glyph), {Plate::Circle, theme::kGold, {glyph}}));
  prop->spriteRenderer = SpriteRenderer::Create("Sign", root->GetTransform(), prop->sprites[0], Vec2(kKeepsakeSize));
  prop->spriteRenderer->GetTransform()->SetLocalPosition({0, kKeepsakeSize / 2, 0});
  // It leans back to face the camera over the board.
  prop->spriteRenderer->GetTransform()->SetLocalRotation(Euler(40, 0, 0));
  const auto material = New<Material>("sprite_effects", BlendMode::Alpha);
  material->keywords = {"ENABLESWEEP_ON", "ENABLEBLINK_ON"};
  prop->spriteRenderer->SetMaterial(material);
  prop->clips = {SoundClip(sounds::kHop), SoundClip(sounds::kFlip)};
  root->AddComponent<SphereCollider>()->radius = kKeepsakeSize / 2;
  prop->prompt = ui::Prompt(Canvas::CreateOnScreen("Keepsake prompt", root->GetTransform(), theme::kHudOrder),
                            InputActionId::PokeProp)
                     .At(ui::Anchor::BottomLeft, {300, 120});
  return prop;
}

}  // namespace

ui::Widget<CounterFadeAdapter> BuildCoinCounter(ui::Parent parent, bool withProfile) {
  const auto stack = ui::Stack(parent, "Coins");
  const auto counter = With<CounterFadeAdapter>(stack);
  const auto coins = ui::Price(stack, "0");
  counter->numberLabel = coins.Add<CountLabelPanel>();
  counter->numberLabel->label = coins;
  // The fight's corner gives the coins one side of the arrow's lane; the run's bar has room for every figure.
  counter->numberLabel->inFewFigures = !withProfile;
  counter->gainFeedback = Punch(coins, 0.25f);
  counter->spendFeedback = Punch(coins, -0.2f);
  if (!withProfile) return counter;

  const auto points = ui::Counter(stack, Glyph::Sparkle, "0");
  counter->profileLabel = points.Add<ProfileCounterLabel>();
  counter->profileLabel->label = points;
  // Under the chip and out of the row's layout, so that the coins and the counter beside them keep their places; it
  // fades with the points.
  const auto caption = ui::Label(points, CounterFadeAdapter::kProfileNameKey, theme::kCaption)
                           .OneLine()
                           .Outlined()
                           .At(ui::Anchor::BottomLeft);
  caption.Frame()->SetPivot({0, 1});
  counter->profileCaption = caption;
  // On the name's line: below it, it stood across the top edge of the fight's side column, which starts under the bar
  // with room for one line.
  const auto kept = ui::Label(caption, CounterFadeAdapter::kCoinsKeptKey, theme::kCaption)
                        .OneLine()
                        .Outlined()
                        .At(ui::Anchor::Right, {-kSmallGap, 0});
  kept.Frame()->SetPivot({0, 0.5f});
  counter->coinsKeptNote = kept;
  counter->profileGainFeedback = Punch(points, 0.25f);
  counter->profileLossFeedback = Punch(points, -0.2f);
  counter->mainGroup = coins.Fader();
  counter->profileGroup = points.Fader();
  ui::Box(stack, Color::kWhite.WithAlpha(0)).Fill()->SetRaycastTarget(true);
  return counter;
}

Ref<HighlightEffect> BuildHighlightedEndTurn(ui::Parent parent) {
  const auto [prop, button] = BuildEndTurnAs<HighlightEffect>(parent);
  const Ref<GameObject> host = prop->GetGameObject();
  prop->attentionParticles = host->AddComponent<ParticleSystem>();
  // A pale frame just outside the gold button, which the pointer passes through to the button.
  const auto call = ui::Layer(button, "Call");
  const auto ring = ui::Box(call, kCallLight).Fill(-kCallReach);
  ring->shape->frameWidth = kCallWidth;
  ring->SetRaycastTarget(false);
  const Ref<CanvasGroup> light = call.Fader();
  light->SetAlpha(0);
  light->SetBlocksRaycasts(false);

  const Ref<Animator> attention = prop->attentionAnimator = host->AddComponent<Animator>();
  const Ref<Transform> face = prop->GetTransform();
  constexpr float kHalf = kCallSeconds / 2;
  attention->AddState("Quiet", AnimationClip(0.1f).Scale(face, {{0, 1}}).Alpha(light, {{0, 0}}));
  attention->AddState("Calling", AnimationClip(kCallSeconds)
                                     .Loop()
                                     .Scale(face, {{0, 1}, {kHalf, 1.06f}, {kCallSeconds, 1}})
                                     .Alpha(light, {{0, kCallFaintest}, {kHalf, 1}, {kCallSeconds, kCallFaintest}}));
  attention->AddTransition("Quiet", "Calling", When::Bool(HighlightEffect::kAttentionParameter, true));
  attention->AddTransition("Calling", "Quiet", When::Bool(HighlightEffect::kAttentionParameter, false));
  return prop;
}

Ref<TitledTextAdapter> BuildEncounterTitle(ui::Parent parent) {
  return BuildTitleIn(ui::DarkPanel(parent, "Encounter")
                          .Pad(18)
                          .Gap(4)
                          .Width(kFightSideWidth)
                          .At(ui::Anchor::TopLeft, kFightSideInset));
}

namespace {

/// The note by the pointer while a click on a cell waits for the fight; built last so that it stands over the rest.
Ref<RectTransform> BuildWaitNote(ui::Parent layer) {
  const auto note = ui::Chip(layer, theme::kCream).At(ui::Anchor::Center);
  // It stands by the pointer, and the next click goes under it.
  note->SetRaycastTarget(false);
  ui::Label(note, "FightWaitNote", theme::kStrong).OneLine();
  note->GetGameObject()->SetActive(false);
  return note->GetTransform().As<RectTransform>();
}

}  // namespace

Ref<BoardPointerController> BuildBoardScreen(ui::Parent canvas, Ref<Light> sun) {
  const auto screen = GameObject::Create("Board screen")->AddComponent<BoardPointerController>();
  BuildTable(screen);

  const auto layer = ui::Layer(canvas, "Fight");
  screen->encounterObject = layer;
  const auto side = ui::Column(layer, "Side").Width(kFightSideWidth).At(ui::Anchor::TopLeft, kFightSideInset);
  screen->titlePanel = BuildTitle(side, screen);
  screen->lightColours->lights.Add(sun);
  screen->rewardPreview = BuildRewardPreview(side);
  screen->statusPanel = BuildStatusPanel(side);
  // The place scenes put their panel under the fight's side column, and their prop on the right.
  ui::Column(side, std::string(scene_keys::kPanelAnchorName)).Width(kFightSideWidth);
  ui::Column(layer, std::string(scene_keys::kPropAnchorName))
      .Width(kFightSideWidth)
      .At(ui::Anchor::TopRight, {kMargin, 250});
  screen->relicRow = BuildRelicViews(layer);
  screen->endTurnProp = BuildEndTurn(layer);
  screen->entryList = BuildChallengeRow(layer, screen->GetTransform());
  screen->waitNote = BuildWaitNote(layer);
  return screen;
}

void RegisterFightAssets() {
  RegisterPotion<CellEffectConsumable>("Gift", theme::kSpark, Glyph::Spark, StatusKind::Spark);
  RegisterPotion<CellEffectConsumable>("EmberFlask", theme::kEmber, Glyph::Ember, StatusKind::Ember);
  RegisterPotion<CellEffectConsumable>("DewFlask", theme::kDew, Glyph::Dew, StatusKind::Dew);
  RegisterPotion<CellEffectConsumable>("MossFlask", theme::kMoss, Glyph::Moss, StatusKind::Moss);
  RegisterPotion<DieValueConsumable>("Nudge", theme::kKeyword, Glyph::Bolt);
  RegisterPotion<DieCheckConsumable>("Solvent", theme::kMist, Glyph::Unlock);
  RegisterPotion<RerollConsumable>("Recall", theme::kTwilight, Glyph::Reroll);
  RegisterPrefab(asset_keys::kBoardProp, Board::kHazardPrefab, BuildHazard);
  RegisterPrefab(asset_keys::kBoardProp, Board::kWavePrefab,
                 [](Ref<Transform> parent) { return GameObject::Create("Wave", parent)->AddComponent<ItemSweeper>(); });
  RegisterPrefab(asset_keys::kFixedPrefab, asset_keys::kUnlockableProp, BuildKeepsake);
}

}  // namespace pebblor
