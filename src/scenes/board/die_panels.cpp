#include "scenes/board/die_panels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_trigger.h"
#include "runlogic/board/actor/face_display_data.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/ui/screens/dice/die_badge_panel.h"
#include "runlogic/ui/screens/dice/face_choice_panel.h"
#include "runlogic/ui/screens/dice/speech_bubble.h"
#include "runlogic/ui/screens/die_info/die_info_overlay.h"
#include "scenes/board/clear_of_the_cards.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

/// Pops up, stays for as long as its text takes to read, and fades. A newer bubble of the same die replaces it. It
/// hangs at the die's speech anchor but is drawn on a layer of the screen of its own, over the interface: in the
/// world, the challenge cards over the board's far row would hide it. Where the bubbles of dice side by side would
/// meet, as when a new party joins at once, the newer one stands on top of the older. Over the far row it comes
/// down as far as it must to leave the cards in sight, with the tag that says which card wins.
class PoppingBubble final : public SpeechBubble {
 public:
  void LateUpdate() override { Follow(); }
  void OnEnable() override { ShowLayer(true); }
  void OnDisable() override { ShowLayer(false); }
  void OnDestroy() override {
    std::erase(shown, this);
    if (layer) Destroy(layer->GetGameObject());
  }

  void Show(const std::string& text) override {
    constexpr float kPopSeconds = 0.2f;
    constexpr float kShortestSeconds = 0.9f;
    constexpr float kSecondsPerLetter = 0.035f;
    for (Ref<SpeechBubble> other : GetTransform()->Parent()->GetComponentsInChildren<SpeechBubble>()) {
      if (other != this) other->Dismiss();
    }
    label->SetText(GameUtils::ReplaceTextTokens(text));
    std::erase(shown, this);
    shown.push_back(this);
    plate->SetLocalScale(kOne * 0.3f);
    Tweens::Scale(plate, 1, kPopSeconds)->SetEase(Ease::OutBack);
    Invoke({this, &SpeechBubble::OnRead}, kShortestSeconds + kSecondsPerLetter * static_cast<float>(text.size()));
  }

  void OnRead() override {
    constexpr float kFadeSeconds = 0.25f;
    Tweens::Fade(canvasGroup, 0, kFadeSeconds)->OnComplete({this, &SpeechBubble::Dismiss});
  }

  /// Puts the plate's foot where the anchor shows; a die behind the camera shows no bubble.
  void Follow() {
    const Ref<Camera> camera = Camera::Main();
    if (!layer || !plate || !camera) return;
    const Ref<RectTransform> room = layer->GetRectTransform();
    const Vec3 point = camera->WorldToScreenPoint(GetTransform()->Position());
    const std::optional<Vec2> local = room->ScreenToLocal(Vec2(point));
    plate->GetGameObject()->SetActive(point.z > 0 && local.has_value());
    if (!local) return;
    const Vec2 middle = room->GetRect().Center();
    const Vec2 foot = AboveOlderBubbles(*local - middle);
    // Measured at its full size, so that a bubble that pops up does not slide down as it grows.
    const Vec2 size = plate.As<RectTransform>()->Size();
    const Vec2 corner = room->LocalToScreen(middle + foot - Vec2(size.x / 2, 0));
    const Vec2 opposite = room->LocalToScreen(middle + foot + Vec2(size.x / 2, size.y));
    const float drop = DropClearOfTheCards(Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite)));
    // The layer's units are not the screen's pixels: the drop is measured on the screen and made in the layer.
    const float unitsPerPixel = size.y / std::max(std::abs(opposite.y - corner.y), 1.0f);
    plate.As<RectTransform>()->SetAnchoredPosition(foot - Vec2(0, drop * unitsPerPixel));
  }

  /// Where the plate's foot goes, from where its anchor shows: raised over each older bubble that it would meet.
  Vec2 AboveOlderBubbles(Vec2 foot) const {
    constexpr float kGap = 6;
    const Vec2 size = plate.As<RectTransform>()->Size();
    for (const PoppingBubble* older : shown) {
      if (older == this) break;
      if (!older->plate || !older->plate->GetGameObject()->ActiveInHierarchy()) continue;
      const auto other = older->plate.As<RectTransform>();
      const Vec2 otherFoot = other->AnchoredPosition();
      const Vec2 otherSize = other->Size();
      const bool besides = std::abs(foot.x - otherFoot.x) >= (size.x + otherSize.x) / 2;
      const bool apart = foot.y >= otherFoot.y + otherSize.y || otherFoot.y >= foot.y + size.y;
      if (!besides && !apart) foot.y = otherFoot.y + otherSize.y + kGap;
    }
    return foot;
  }

  void ShowLayer(bool shown) {
    if (layer) layer->GetGameObject()->SetActive(shown);
  }

  Ref<Canvas> layer;
  Ref<Transform> plate;

 private:
  /// The bubbles on show, the oldest first.
  static inline std::vector<const PoppingBubble*> shown;
};

/// Holds a frame of a layer of the screen of its own over the point where its object shows, and shows the layer while
/// the object is on. A die's portrait is pinned so to the front of its body: in the world it stood over the die's
/// head, and there hid the items on the cell behind and the tags of the cards above the board; in the middle of the
/// body it hid the face that the die shows on top.
class ScreenPin final : public Component {
 public:
  void LateUpdate() override {
    const Ref<Camera> camera = Camera::Main();
    if (!layer || !frame || !camera) return;
    const Ref<RectTransform> room = layer->GetRectTransform();
    const Vec3 point = camera->WorldToScreenPoint(GetTransform()->Position());
    const std::optional<Vec2> local = room->ScreenToLocal(Vec2(point));
    // The frame itself is the die's to show or hide; an object behind the camera shows nothing.
    ShowLayer(point.z > 0 && local.has_value());
    if (!local) return;
    frame->SetAnchoredPosition(*local - room->GetRect().Center());
    if (clearOfTheSheet && frame->GetGameObject()->ActiveInHierarchy()) StepClearOfTheSheet();
  }
  void OnEnable() override { ShowLayer(true); }
  void OnDisable() override { ShowLayer(false); }
  void OnDestroy() override {
    if (layer) Destroy(layer->GetGameObject());
  }

  Ref<Canvas> layer;
  Ref<RectTransform> frame;
  /// Whether the frame steps aside, to the left, from an open die sheet, which stands at the screen's right: the face
  /// picker opens with its die's sheet, and over a cell of the board's right half the two lay over each other.
  bool clearOfTheSheet = false;

 private:
  void ShowLayer(bool shown) {
    if (layer) layer->GetGameObject()->SetActive(shown);
  }

  void StepClearOfTheSheet() {
    // In pixels of a screen 1080 high: the room left between the frame and the sheet.
    constexpr float kGap = 12;
    constexpr float kLaidOutHeight = 1080;
    const Rect box = OnScreen(*frame);
    float overlap = 0;
    for (const Ref<DieInfoOverlay>& sheet : FindObjectsOfType<DieInfoOverlay>()) {
      const auto panel = sheet->GetTransform().As<RectTransform>();
      if (!sheet->IsOpen() || !panel || !panel->GetGameObject()->ActiveInHierarchy()) continue;
      const Rect other = OnScreen(*panel);
      if (!other.Overlaps(box)) continue;
      overlap = std::max(overlap, box.XMax() - other.x + kGap * static_cast<float>(Screen::Height()) / kLaidOutHeight);
    }
    if (overlap <= 0) return;
    // The layer's units are not the screen's pixels: the step is measured on the screen and made in the layer.
    const float unitsPerPixel = frame->Size().x / std::max(box.width, 1.0f);
    frame->SetAnchoredPosition(frame->AnchoredPosition() - Vec2(overlap * unitsPerPixel, 0));
  }

  static Rect OnScreen(const RectTransform& element) {
    const Rect rect = element.GetRect();
    const Vec2 corner = element.LocalToScreen(rect.Min());
    const Vec2 opposite = element.LocalToScreen(rect.Max());
    return Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite));
  }
};

Ref<SpeechBubble> BuildBubble(Ref<Transform> parent, Color color) {
  constexpr float kWidest = 380;
  constexpr Vec2 kFoot{0.5f, 0};
  const Ref<GameObject> object = GameObject::Create("Bubble", parent);
  const Ref<PoppingBubble> bubble = object->AddComponent<PoppingBubble>();
  bubble->layer = Canvas::CreateOnScreen("Speech", nullptr, theme::kSpeechOrder);
  // The plate grows upward from its foot, which follows the speech anchor.
  const auto plate = ui::Card(bubble->layer, "Plate")
                         .Colored(color)
                         .Pad({16, 8})
                         .MaxWidth(kWidest)
                         .At(ui::Anchor::Center)
                         .Pivot(kFoot)
                         .ClickThrough();
  bubble->plate = plate;
  bubble->canvasGroup = plate.Fader();
  bubble->label = ui::Text(plate, theme::kStrong).Centered();
  return bubble;
}

Ref<FaceChoiceButton> BuildFaceButton(ui::Parent parent) {
  constexpr float kSize = 88;
  const auto frame = ui::Box(parent, Color::kClear).Size(kSize, kSize);
  const Ref<FaceChoiceButton> button = frame.Add<FaceChoiceButton>();
  button->canvas = frame.Add<Canvas>();
  button->picture = ui::Icon(frame, kSize).At(ui::Anchor::Center);
  button->dimObject = ui::Veil(frame);
  button->highlight = ui::FocusRing(frame);
  button->sealedMarker = ui::Icon(frame, theme::kSmallIcon, kSealMark).Colored(theme::kTar).At(ui::Anchor::TopRight);
  button->prompt = ui::Prompt(button->highlight, InputActionId::Submit).At(ui::Anchor::Bottom, {0, -theme::kGap});
  return button;
}

}  // namespace

Ref<DieBadgePanel> BuildDieBadge(Ref<Transform> parent) {
  // Small enough to keep within the front of a die of the far row, clear of the face on top and the cell's items.
  constexpr float kSize = 52;
  constexpr float kPicture = kSize - 8;
  constexpr float kMark = 22;
  constexpr float kSeconds = 0.16f;
  const Ref<ScreenPin> pin = parent->GetGameObject()->AddComponent<ScreenPin>();
  pin->layer = Canvas::CreateOnScreen("Portrait", nullptr, theme::kSpeechOrder);
  const auto sign = ui::Empty(pin->layer, "Sign").Size(kSize, kSize).At(ui::Anchor::Center).ClickThrough();
  pin->frame = sign;
  const auto plate = ui::Box(sign, theme::kCream, theme::kRound).Fill().ClickThrough();
  const Ref<DieBadgePanel> badge = sign.Add<DieBadgePanel>();
  badge->picture = ui::Icon(plate, kPicture).At(ui::Anchor::Center);
  badge->sealedIndicator = ui::Icon(plate, kMark, kSealMark).Colored(theme::kBad).At(ui::Anchor::BottomRight, {-5, -3});

  const Ref<GameObject> shown = plate.Hidden();
  badge->animator = sign.Add<Animator>();
  badge->animator->AddState("Hidden", AnimationClip(0).Active(shown, {{0, false}}));
  badge->animator->AddState(
      "Shown",
      AnimationClip(kSeconds).Active(shown, {{0, true}}).Scale(plate, {{0, 0.4f}, {kSeconds, 1, Ease::OutBack}}));
  badge->animator->AddTransition("Hidden", "Shown", When::Bool(DieBadgePanel::kShownParameter, true));
  badge->animator->AddTransition("Shown", "Hidden", When::Bool(DieBadgePanel::kShownParameter, false));
  return badge;
}

Ref<FaceChoicePanel> BuildFaceChoicePanel(Ref<Transform> parent) {
  // Pinned over its die on a layer of the screen of its own, over the interface: in the world, the dice of the row
  // that it hung over stood in front of it, and the side panels lay over its ends.
  const Ref<ScreenPin> pin = parent->GetGameObject()->AddComponent<ScreenPin>();
  pin->layer = Canvas::CreateOnScreen("Face choice", nullptr, theme::kPickerOrder);
  pin->clearOfTheSheet = true;
  const auto sign = ui::Empty(pin->layer, "Sign").Size(760, 190).At(ui::Anchor::Center);
  pin->frame = sign;
  const Ref<FaceChoicePanel> panel = sign.Add<FaceChoicePanel>();
  panel->anchor = parent;
  // Otherwise a press on the panel would reach the die that it hangs under, as a tap.
  sign.Add<PressTrigger>();

  const auto plate = ui::DarkPanel(sign).Pad({theme::kGap, theme::kSmallGap}).Gap(theme::kSmallGap);
  plate.At(ui::Anchor::Center);
  // The faces alone do not say that the pick is the face that the die lands on.
  ui::Label(plate, "FaceChoiceHint", theme::kStrong).Centered().OneLine();
  const auto row = ui::Row(plate).Gap(theme::kSmallGap);
  panel->leftPrompt = ui::Prompt(row, InputActionId::Left);
  for (int i = 0; i < kFaceCount; ++i) panel->buttons.Add(BuildFaceButton(row));
  panel->rightPrompt = ui::Prompt(row, InputActionId::Right);
  return panel;
}

Ref<SpeechBubble> BuildSpeechBubble(Ref<Transform> parent) { return BuildBubble(parent, theme::kPaper); }

Ref<SpeechBubble> BuildShoutBubble(Ref<Transform> parent) { return BuildBubble(parent, theme::kGold); }

}  // namespace pebblor
