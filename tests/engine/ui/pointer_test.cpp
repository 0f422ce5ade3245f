/*
 * Drives the event system with simulated mouse input and with direct picks, and checks which
 * element answers. The tests build elements on the fixture's canvas, act on them through helpers
 * such as Hover and Click, and read the result from a Listener's log or from EventSystem::Pick and
 * Hovered. Taking the log also empties it, so an expectation covers just what came since the last
 * one, and the order of steps within a test matters. Tests about events run frames to have them
 * delivered, while tests about picking mostly ask straight after a change, so that a stale answer
 * would show.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface_fixture.h"
#include "engine/ui/pointer_events.h"

namespace pebblor {
namespace {

using Pointer = Interface;

/// Writes down what it hears.
class Listener final : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
 public:
  // Each handler appends one word and a space, so comparing the whole log checks the order and the
  // number of events as well as their kind.
  void OnPointerEnter(PointerEvent&) override { heard += "enter "; }
  void OnPointerExit(PointerEvent&) override { heard += "exit "; }
  void OnPointerDown(PointerEvent&) override { heard += "down "; }
  void OnPointerUp(PointerEvent&) override { heard += "up "; }
  // A click of another button gets its own word, so a test can tell that the button reached the
  // handler with the event.
  void OnPointerClick(PointerEvent& event) override { heard += event.IsLeft() ? "click " : "other-click "; }

  // Hands over the log and leaves it empty in one step. A Take left out would carry its events
  // into the next expectation.
  std::string Take() { return std::exchange(heard, ""); }

 private:
  std::string heard;
};

// The picture has no handlers, so its press goes up to the card. The second click adds no "enter
// ", because the pointer goes from the picture to the card that holds it and so has not left the
// listener.
TEST_F(Pointer, PressesClimbToTheNearestListenerAndClickOnlyWhereTheyBegan) {
  const auto card = Add<Listener>(canvas, {400, 400});
  const auto picture = Add(card, {50, 50}, {100, 100});
  Click(picture);
  Click(card, MouseButton::Right);
  EXPECT_EQ(card->Take(), "enter down up click down up other-click ");

  // The button goes down on the card and is let go elsewhere. The card still hears the release,
  // after the exit, but gets no click because the press did not end on it.
  DragMouse(ScreenPointOf(card), {5, 5});
  EXPECT_EQ(card->Take(), "down exit up ");
}

TEST_F(Pointer, ATapWithinOneFrameClicks) {
  const auto card = Add<Listener>(canvas, {100, 100});
  Input::FeedMouseMove(ScreenPointOf(card));
  // Both changes of the button are fed before the one frame runs. Code that looked just at the
  // button's state in that frame would find it up and miss the tap.
  Input::FeedMouseButton(MouseButton::Left, true);
  Input::FeedMouseButton(MouseButton::Left, false);
  RunFrame();
  EXPECT_EQ(card->Take(), "enter down up click ");
}

/// Hears only presses, as a thing that answers as soon as the button goes down.
class PressListener final : public Component, public IPointerDownHandler {
 public:
  void OnPointerDown(PointerEvent&) override { ++presses; }

  int presses = 0;
};

// A click sent on the player's behalf, as for one that waited for the next lesson, reached only what answers a whole
// click: a thing that answers the press never heard it.
TEST_F(Pointer, AClickSentToAnElementReachesWhatAnswersThePressAsWellAsWhatAnswersTheClick) {
  const auto card = Add<Listener>(canvas, {100, 100});
  // The click goes to a child without handlers and must climb as a real one does. The log has no
  // "enter ", since the pointer itself does not move.
  EXPECT_TRUE(EventSystem::SendClick(Add(card, {50, 50})->GetGameObject()));
  EXPECT_EQ(card->Take(), "down up click ");

  // This listener has no click handler, so TakesClicks and SendClick must also count an element
  // that handles just the press.
  const auto die = Add<PressListener>(canvas, {100, 100}, {300, 0});
  const Ref<GameObject> face = Add(die, {50, 50})->GetGameObject();
  EXPECT_TRUE(EventSystem::TakesClicks(face));
  EXPECT_TRUE(EventSystem::SendClick(face));
  EXPECT_EQ(die->presses, 1);

  // Neither this element nor the canvas above it has a handler, so the climb finds nobody and
  // SendClick reports false.
  const Ref<GameObject> nothing = Add(canvas, {50, 50}, {-300, 0})->GetGameObject();
  EXPECT_FALSE(EventSystem::TakesClicks(nothing));
  EXPECT_FALSE(EventSystem::SendClick(nothing));
}

TEST_F(Pointer, AnElementMayDieUnderAPress) {
  const auto card = Add<Listener>(canvas, {100, 100});
  Hover(card);
  HoldMouse();
  // The card goes while it is both hovered and pressed. The release that follows has to cope with
  // a target that no longer exists, and nothing may stay hovered.
  DestroyImmediate(card->GetGameObject());
  ReleaseMouse();
  EXPECT_FALSE(EventSystem::Hovered());
}

TEST_F(Pointer, AListenerHiddenOrSwitchedOffUnderThePointerHearsItLeave) {
  const auto card = Add<Listener>(canvas, {100, 100});
  const auto picture = Add(card, {50, 50});
  Hover(picture);
  EXPECT_EQ(card->Take(), "enter ");

  // Just the listener is switched off. The picture stays under the resting pointer, so the exit
  // must come from the change of the listener and not from a movement of the mouse.
  card->SetEnabled(false);
  RunFrame();
  EXPECT_EQ(card->Take(), "exit ");
  card->SetEnabled(true);
  RunFrame();
  EXPECT_EQ(card->Take(), "enter ");

  // This hides the whole object with its picture, the other way for a listener to drop out.
  // Showing it again brings a new enter, still without a movement.
  card->GetGameObject()->SetActive(false);
  RunFrame();
  EXPECT_EQ(card->Take(), "exit ");
  card->GetGameObject()->SetActive(true);
  RunFrame();
  EXPECT_EQ(card->Take(), "enter ");

  // The element right under the pointer changes from the picture to the card, but the listener
  // that hears it is the same one, so neither an exit nor an enter may be logged.
  picture->GetGameObject()->SetActive(false);
  Hover(card);
  EXPECT_EQ(card->Take(), "");
}

TEST_F(Pointer, AnElementTakesThePointerOnlyWhileItHasAPictureOrAListener) {
  // Built by hand so that it starts with a size but with neither an image nor a listener.
  const Ref<RectTransform> element = RectTransform::Create("Element", canvas->GetTransform());
  element->SetSizeDelta({100, 100});
  EXPECT_FALSE(IsReachable(element));
  const auto image = element->GetGameObject()->AddComponent<Image>();
  EXPECT_TRUE(IsReachable(element));
  Destroy(image);
  // Destroy is given a frame to take effect, whereas the DestroyImmediate further down must show
  // in the very next check.
  RunFrame();
  EXPECT_FALSE(IsReachable(element));
  const auto listener = element->GetGameObject()->AddComponent<Listener>();
  EXPECT_TRUE(IsReachable(element));
  DestroyImmediate(listener);
  EXPECT_FALSE(IsReachable(element));
}

// Both elements cover the same place, and the one added later lies on top. Each step takes that
// advantage away or gives it back: by full transparency, by letting the pointer through, or by a
// canvas of its own with a higher sorting order.
TEST_F(Pointer, TheTopmostVisibleElementWins) {
  const auto below = Add(canvas, {100, 100});
  const auto above = Add(canvas, {100, 100});
  const auto group = above->GetGameObject()->AddComponent<CanvasGroup>();
  EXPECT_TRUE(IsReachable(above));
  group->SetAlpha(0);
  EXPECT_TRUE(IsReachable(below));
  group->SetAlpha(1);
  group->SetBlocksRaycasts(false);
  EXPECT_TRUE(IsReachable(below));
  group->SetBlocksRaycasts(true);
  const auto lift = below->GetGameObject()->AddComponent<Canvas>();
  lift->SetSortingOrder(1);
  EXPECT_TRUE(IsReachable(below));
  // With equal sorting orders the place among the siblings decides again, so the later element
  // wins although the other one still has its own canvas.
  lift->SetSortingOrder(0);
  EXPECT_TRUE(IsReachable(above));
  EXPECT_TRUE(IsReachable(Add(Canvas::CreateOnScreen("Menu", nullptr, 1), {10, 10})));
}

TEST_F(Pointer, HitsAgreeWithWhatIsPaintedAtEveryResolution) {
  // The mask reaches 150 to the right of its centre, and the image spans 50 to 250 from there, so
  // 100 of its 200 units show. The hidden half lets the test check that the mask cuts hits as well
  // as paint.
  const auto mask = Add<RectMask>(canvas, {300, 300}, {-300, -300});
  Frame(mask)->SetAnchors({1, 1});
  const auto image = Add(mask, {200, 100}, {150, 0});

  for (Vec2 screen : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(2560, 1080)}) {
    Screen::ReportSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    RunFrame();
    const DrawBatch batch = canvas->GetDrawList().Batches().at(0);
    // What is really painted is the shape cut by the clip of its batch. Reading the clip with
    // value() makes the test fail if the mask set none.
    const Rect painted = batch.shapes.at(0).Intersection(batch.state.clip.value());
    const float scale = screen.y / 1080;
    // At 1920x1080 the left edge is 960 + 710 = 1670, which is 250 from the right of the screen.
    // At 2560x1080 it is 1280 + 710 = 1990, so the anchor lies 960 from the middle and not at the
    // edge of the wider screen.
    EXPECT_THAT(painted, IsRect(screen.x / 2 + 710 * scale, screen.y - 350 * scale, 100 * scale, 100 * scale));
    for (Vec2 inwards : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
      // For inwards (1, 0) this is the middle of the left side. One pixel further in must hit the
      // image and one pixel out must hit nothing, so paint and hits may differ by less than a
      // pixel.
      const Vec2 edge = painted.Center() - inwards * painted.Size() / 2.0f;
      EXPECT_EQ(EventSystem::Pick(edge + inwards), image->GetGameObject());
      EXPECT_FALSE(EventSystem::Pick(edge - inwards));
    }
  }
}

/// The canvas keeps what it gathered for the pointer until something below it changes, so each kind of change must
/// reach the very next pick, without a frame in between.
TEST_F(Pointer, APickSeesEachChangeAtOnce) {
  using Element = Ref<RectTransform>;
  // The lambdas capture nothing, so they fit a plain function pointer, and all that a change may
  // touch comes in as one of the three elements.
  struct Case {
    const char* change;
    void (*apply)(Element card, Element cover, Element holder);
  };
  const Case cases[] = {
      {"moved", [](Element card, Element, Element) { card->SetAnchoredPosition({0, 0}); }},
      {"made smaller", [](Element card, Element, Element) { card->SetSizeDelta({10, 10}); }},
      {"turned", [](Element card, Element, Element) { card->SetLocalEulerAngles({0, 0, 45}); }},
      {"scaled", [](Element card, Element, Element) { card->SetLocalScale(Vec3(0.5f)); }},
      {"given less emphasis", [](Element card, Element, Element) { card->SetEmphasis(0.5f); }},
      {"switched off", [](Element card, Element, Element) { card->GetGameObject()->SetActive(false); }},
      {"no longer a target",
       [](Element card, Element, Element) { card->GetComponent<Image>()->SetRaycastTarget(false); }},
      {"destroyed", [](Element card, Element, Element) { DestroyImmediate(card->GetGameObject()); }},
      {"put below another", [](Element, Element cover, Element) { cover->SetAsLastSibling(); }},
      {"moved to another parent",
       [](Element card, Element, Element holder) { card->SetParent(holder->Parent(), false); }},
      {"its holder moved", [](Element, Element, Element holder) { holder->SetAnchoredPosition({0, 0}); }},
      {"its holder's mask switched on",
       [](Element, Element, Element holder) { holder->GetComponent<RectMask>()->SetEnabled(true); }},
      {"its holder faded out",
       [](Element, Element, Element holder) { holder->GetComponent<CanvasGroup>()->SetAlpha(0); }},
      {"its holder let the pointer through",
       [](Element, Element, Element holder) { holder->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); }},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.change);
    // The card sticks out of its holder's corner, over a cover that is first below it; the point is near the card's
    // corner, outside the holder.
    const auto holder = Frame(Add(canvas, {100, 100}, {-300, 0}));
    holder->GetGameObject()->AddComponent<CanvasGroup>();
    // The mask starts switched off because the tested point lies outside the holder. Switched on,
    // it would cut the card there before the case has begun.
    holder->GetGameObject()->AddComponent<RectMask>()->SetEnabled(false);
    const auto cover = Frame(Add(holder, {60, 60}, {40, 40}));
    const auto card = Frame(Add(holder, {60, 60}, {40, 40}));
    // Kept apart from the card, because one case destroys the card and the pick afterwards is
    // still compared with this object.
    const Ref<GameObject> cardObject = card->GetGameObject();
    // The card reaches 30 from its centre, so 25 along both axes is just inside a corner. Turned
    // by 45 degrees, it covers points whose two offsets add up to at most about 42, and 25 + 25 =
    // 50 falls outside; at half scale it reaches just 15.
    const Vec2 point = ScreenPointOf(card) + Vec2(25, -25);
    // Besides checking the start, this pick makes the canvas gather its targets, so the change
    // below meets kept data that has to be dropped.
    ASSERT_EQ(EventSystem::Pick(point), cardObject);

    each.apply(card, cover, holder);
    EXPECT_NE(EventSystem::Pick(point), cardObject);
    // Removes the holder with what is left below it, so that the next case finds the same place
    // empty.
    DestroyImmediate(holder->GetGameObject());
  }
}

TEST_F(Pointer, APickFollowsACanvasThatMovesOrThatAnObjectAboveMoves) {
  const auto stand = GameObject::Create("Stand");
  const auto card = Add(Canvas::CreateOnScreen("On the stand", stand->GetTransform()), {60, 60});
  const Vec2 point = ScreenPointOf(card);
  ASSERT_TRUE(IsReachable(card));
  // The canvas itself is not touched; its place changes through the parent alone, and the next
  // pick must already know.
  stand->GetTransform()->SetPosition({500, 0, 0});
  EXPECT_NE(EventSystem::Pick(point), card->GetGameObject());

  // A canvas that moves itself tells nobody, and is followed all the same.
  const auto onCanvas = Add(canvas, {60, 60});
  ASSERT_EQ(EventSystem::Pick(point), onCanvas->GetGameObject());
  // Works as a test just while the canvas does not stand at the origin to begin with, as the move
  // has to take the element away from the point.
  canvas->GetTransform()->SetPosition({0, 0, 0});
  EXPECT_NE(EventSystem::Pick(point), onCanvas->GetGameObject());
}

TEST_F(Pointer, CollidersGetWhatTheInterfaceLeaves) {
  GameObject::Create("Camera")->AddComponent<Camera>();
  const auto die = GameObject::Create("Die")->AddComponent<Listener>();
  die->GetTransform()->SetPosition({0, 0, 5});
  // The collider sits on a child and the listener on its parent, so events from a collider must
  // climb just as those from an element do.
  GameObject::Create("Body", die->GetTransform())->AddComponent<BoxCollider>();
  Click(die);
  EXPECT_EQ(die->Take(), "enter down up click ");

  const auto sign = Canvas::CreateInWorld("Sign", nullptr, {100, 100}, 1);
  Add(sign, {100, 100});
  // At 8 the sign is behind the die at 5, and at 2 it is in front. A canvas in the world thus
  // competes with colliders by distance.
  sign->GetTransform()->SetPosition({0, 0, 8});
  EXPECT_TRUE(IsReachable(die));
  sign->GetTransform()->SetPosition({0, 0, 2});
  EXPECT_TRUE(IsReachable(sign));

  // A panel on the screen canvas covers the die whatever the distance. The die, hovered since the
  // first click, hears that the pointer left and nothing of the press.
  const auto panel = Add(canvas, {100, 100});
  Click(die);
  EXPECT_EQ(die->Take(), "exit ");
  EXPECT_EQ(EventSystem::Hovered(), panel->GetGameObject());
}

}  // namespace
}  // namespace pebblor
