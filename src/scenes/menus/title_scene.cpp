/*
 * Builds the title scene: backdrop, music, camera, the title card and the main menu, all wired
 * into one TitleNavigator. The builders work from the bottom up, each returning the component
 * whose fields it has filled, and BuildTitleScene stores these on the navigator. The card and the
 * menu fade through animator states, whose closing clips report to a relay when they end. The
 * backdrop's preparation is left to a start handler, which is added once the navigator's fields
 * are set.
 */
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/audio/audio_source.h"
#include "engine/core/preferences.h"
#include "runlogic//framework/movement/movable_object.h"
#include "runlogic/presentation/audio/music_cross_fader.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/widgets/animator_trigger_widget.h"
#include "runlogic/ui/screens/shared/info_panels.h"
#include "runlogic/ui/screens/title/continue_card_screen.h"
#include "runlogic/ui/screens/title/menu_row.h"
#include "runlogic/ui/screens/title/title_navigator.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/save_slot_prefabs.h"
#include "scenes/menus/story_prefabs.h"
#include "scenes/menus/title_backdrop.h"
#include "scenes/world/stage_set.h"

namespace pebblor {
namespace {

constexpr Vec3 kTitleView{0, 0.66f, -5.4f};
constexpr Vec3 kMenuView{-0.78f, 0.24f, -4.0f};
constexpr float kGlideSeconds = 1.5f;
constexpr float kTitleFadeSeconds = 0.8f;
constexpr float kMenuFadeSeconds = 0.3f;
constexpr Vec2 kRowSize{400, 66};
// Wider than the rows on purpose: (600 - 400) / 2 leaves 100 on each side of a centred row, and
// the row's marker hangs in that strip.
constexpr float kMenuWidth = 600;

/// The preferences that hold the menu's web addresses.
constexpr std::string_view kCommunityAddress = "CommunityAddress";
constexpr std::string_view kWebsiteAddress = "WebsiteAddress";
constexpr std::string_view kStorePageAddress = "StorePageAddress";
/// The game's own page, which the overlay opens unless the preference names another.
constexpr std::string_view kDefaultStorePage = "https://pebblor.example/store";

Ref<ContinueCardScreen> BuildTitleCard(ui::Parent parent) {
  const auto layer = ui::Layer(parent, "Title");
  const auto screen = layer.Add<ContinueCardScreen>();
  const auto card = ui::Layer(layer, "Card");
  const auto heading = ui::Column(card).At(ui::Anchor::Top, {0, 50}).Gap(0);
  Logo(heading, 210);
  ui::Label(heading, "TitleTagline", theme::kHeading).Centered().Outlined();
  Breathe(ui::Label(card, "TitleContinue", theme::kHeading).Outlined().At(ui::Anchor::Bottom, {0, theme::kMargin}));

  const auto relay = AddRelay(card);
  screen->card = card.Add<AnimatorTriggerWidget>();
  screen->card->relay = relay;
  // The Unseen state has no clip to set the alpha, so the card would show at full strength before
  // its first trigger without this line.
  card.Fader()->SetAlpha(0);
  Animator& animator = *relay->animator;
  animator.AddState("Unseen");
  animator.AddState("Appear", FadeIn(card.Fader(), kTitleFadeSeconds));
  animator.AddState(
      "Leave", FadeOut(card.Fader(), kMenuFadeSeconds).AtEnd({relay, &AnimatorCallbackRelay::OnAnimationFinished}));
  // The card goes one way, from Unseen through Appear to Leave. No transition leads back, so a
  // second showing would need one of its own.
  animator.AddTransition("Unseen", "Appear", When::Trigger(AnimatorTriggerWidget::kFirstTrigger));
  animator.AddTransition("Appear", "Leave", When::Trigger(AnimatorTriggerWidget::kSecondTrigger));
  return screen;
}

Ref<MenuRowButton> BuildMenuRow(ui::Parent parent, ui::Look look) {
  const auto frame = ui::Empty(parent, "Menu row").Size(kRowSize);
  const auto row = frame.Add<MenuRowButton>();
  // The button and its ring sit in this inner layer, but the marker hangs on the frame. Changing
  // the layer's shape therefore leaves the marker and the row's place in the column alone.
  const auto stretch = ui::Layer(frame, "Stretch");
  row->stretch = stretch;
  const auto button = ui::TextButton(stretch, {}, look).Fill();
  row->button = button;

  const auto ring = ui::FocusRing(button);
  // The row is handed the ring's component rather than its object, so the object must be active
  // for the component to show at all.
  ring->GetGameObject()->SetActive(true);
  row->highlightBehaviour = ring.Get();
  // A negative offset from the left edge puts the spark outside the row, beside the button instead
  // of over its words.
  row->marker = ui::Icon(frame, theme::kSmallIcon, Glyph::Spark).At(ui::Anchor::Left, {-46, 0}).Get();

  const auto hover = frame.Add<HoverTrigger>();
  // The lambda holds a plain pointer, which does not own the row; the row itself is named next to
  // it as the handler's target.
  hover->onEnter.Add({row, [line = row.Get()](PointerEvent&) { line->Highlight(); }});
  hover->onExit.Add({row, [line = row.Get()](PointerEvent&) { line->Unhighlight(); }});
  return row;
}

/// It fades in whenever it is switched on. It is never idle, so a row's step always waits for the exit.
void AddMenuAnimator(const ui::Widget<>& layer, Ref<MainMenu> menu) {
  const auto relay = AddRelay(layer);
  menu->animatorRelay = relay;
  Animator& animator = *relay->animator;
  animator.AddTriggeredState(MainMenu::kShowTrigger, FadeIn(layer.Fader(), kMenuFadeSeconds));
  animator.AddTriggeredState(MainMenu::kHideTrigger, FadeOut(layer.Fader(), kMenuFadeSeconds));
  animator.AddTriggeredState(
      MainMenu::kExitTrigger,
      FadeOut(layer.Fader(), kMenuFadeSeconds).AtEnd({relay, &AnimatorCallbackRelay::OnAnimationFinished}));
}

void AddCornerButtons(const ui::Widget<>& layer, Ref<MainMenu> menu) {
  menu->linkAddressA = Preferences::GetString(kCommunityAddress);
  menu->linkAddressB = Preferences::GetString(kWebsiteAddress);
  menu->overlayPageAddress = Preferences::GetString(kStorePageAddress, kDefaultStorePage);

  const auto corner = ui::Row(layer, "Corner").At(ui::Anchor::BottomRight, {theme::kMargin, theme::kMargin});
  // Without a stored address there is nothing to open, so this button is left out altogether. The
  // planet button is made in either case and handed to the menu as linkButton.
  if (!menu->linkAddressA.empty()) ui::IconButton(corner, Glyph::Speech)->AddClickHandler({menu, &MainMenu::OpenLinkA});
  menu->linkButton = ui::IconButton(corner, Glyph::Planet);
  const auto storePage = ui::IconButton(corner, Glyph::Shop);
  menu->overlayLinkButton = storePage;
  menu->overlayLinkCaption = ui::HoverWords(storePage, MainMenu::kOverlayLinkKey);
  if (Application::IsDeveloper()) {
    ui::PlainButton(corner, "Run set-up")->onClick.Add({menu, &MainMenu::GoSideScene});
  }
  const auto abandon = DangerButton(corner, "MenuAbandonRun", {menu, &MainMenu::AbandonSavedRun});
  menu->abandonButton = abandon;
  ui::Prompt(abandon, InputActionId::Alternate);
  // Abandoning makes sense only with a run to lose, so the button's visibility follows HasSavedRun
  // instead of being settled once while building.
  ShowWhile(corner, abandon, &SaveManager::HasSavedRun);
}

Ref<MainMenu> BuildMainMenu(ui::Parent canvas) {
  const auto layer = ui::Layer(canvas, "Main menu");
  const auto menu = layer.Add<MainMenu>();
  AddMenuAnimator(layer, menu);
  const auto column = ui::Column(layer).Width(kMenuWidth).At(ui::Anchor::Left, {110, 0}).Gap(theme::kLargeGap);
  Logo(column, 150);
  const auto rows = ui::Column(column, "Rows").Gap(22).AlignX(Align::Center);
  menu->rowContainer = rows;
  for (int i = 0; i < MainMenu::kRowCount; ++i) {
    menu->modeRows.Add(BuildMenuRow(rows, i == 0 ? ui::Look::Primary : ui::Look::Secondary));
  }
  AddCornerButtons(layer, menu);
  menu->startHiddenPanel = ui::Empty(layer, "Notice").Add<PlainPanel>();
  // The slot panel and the credits hang on the canvas, beside the menu's layer and not inside it.
  // The layer's fades therefore do not reach them, and they come after it in the canvas.
  menu->saveSlotPanel = BuildSaveSlotPanel(canvas);
  menu->cutsceneOverlay = BuildCutsceneOverlay(canvas, /*closable=*/true);

  // An empty object that merely marks a place: the spot is handed over as a transform, so
  // something must carry it.
  menu->focusTarget = GameObject::Create("Menu view")->GetTransform();
  menu->focusTarget->SetPosition(kMenuView);
  return menu;
}

Ref<MusicCrossFader> BuildMusic() {
  const auto object = GameObject::Create("Music");
  const auto fader = object->AddComponent<MusicCrossFader>();
  fader->firstSource = AddMusicSource(object, MusicClip(music::kMenu));
  // The menu tune starts by itself as soon as its source wakes; the twinkle on the second source
  // is not told to do so here.
  fader->firstSource->playOnAwake = true;
  fader->secondSource = AddAmbienceSource(object, SoundClip(sounds::kTwinkle));
  return fader;
}

}  // namespace

void BuildTitleScene() {
  const auto navigator = GameObject::Create("Title navigator")->AddComponent<TitleNavigator>();
  navigator->cursorMover = GameObject::Create("Camera mover")->AddComponent<MovableObject>();
  navigator->cursorMover->GetTransform()->SetPosition(kTitleView);
  navigator->cameraMoveDuration = kGlideSeconds;
  // The camera is built on the mover's transform, which has already been put at kTitleView, so the
  // first picture is the title's.
  BuildCamera(navigator->cursorMover->GetTransform());
  navigator->backdropHue = BuildTitleBackdrop();
  navigator->music = BuildMusic();

  const auto canvas = Canvas::CreateOnScreen("Title canvas");
  navigator->titleScreen = BuildTitleCard(canvas);
  navigator->mainMenu = BuildMainMenu(canvas);
  // The menu shares the cross-fader's first source and does not get one of its own. This needs
  // both the music and the menu to be built already.
  navigator->mainMenu->musicSource = navigator->music->firstSource;
  OnStart(navigator->GetGameObject(), {navigator, &TitleNavigator::PrepareBackdrop});
}

}  // namespace pebblor
