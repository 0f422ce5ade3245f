/*
 * Supplies the pieces that menu scenes share: mascots, fades, hold buttons and two small
 * components that run callbacks. ShowWhile and OnStart attach those components and fill their
 * fields, so callers need not know the types. The animations are built as clips, which either loop
 * on an animator added here or are returned for the caller to place in a state.
 */
#include "scenes/menus/menu_parts.h"

#include "engine/animation/animator.h"
#include "runlogic/presentation/motion/animator_callback_relay.h"

namespace pebblor {
namespace {

// Must outlast the last hop. With five mascots that one starts at 4 * 0.14 = 0.56 and lands at
// 1.06, which leaves 0.34 seconds of rest. A seventh would still land in time, at 1.34, but an
// eighth would not, at 1.48.
constexpr float kHopCycleSeconds = 1.4f;
constexpr float kHopSeconds = 0.5f;
constexpr float kHopStagger = 0.14f;
constexpr float kBreathSeconds = 2.2f;
constexpr float kDangerHoldSeconds = 2;

class ConditionalSwitch final : public Component {
 public:
  // Applies the condition at once, without waiting for the next update.
  void OnEnable() override { Update(); }
  void Update() override {
    // The target may still be null when the component is enabled on being added, before ShowWhile
    // has filled the fields.
    if (target) target->SetActive(condition());
  }

  Ref<GameObject> target;
  Callback<bool()> condition;
};

class StartHook final : public Component {
 public:
  void Start() override { action(); }

  Callback<void()> action;
};

}  // namespace

// `mascot` indexes kMascots, so it must be from 0 to 4.
ui::Widget<Image> MascotPortrait(ui::Parent parent, int mascot, float size) {
  return ui::Icon(parent, size, DrawPortrait(fmt::format("Mascot {}", mascot), kMascots[mascot]));
}

ui::Widget<> HoppingMascots(ui::Parent parent, float size) {
  const auto row = ui::Row(parent, "Mascots").Centered();
  AnimationClip clip(kHopCycleSeconds);
  for (int i = 0; i < std::ssize(kMascots); ++i) {
    // The row lays out the empty cells and the clip moves the portrait inside its cell, so layout
    // and hop do not compete for one position. At size 120 the hop peaks at 40, a quarter of a
    // second after its start.
    const auto pebble = MascotPortrait(ui::Empty(row).Size(size, size), i, size).At(ui::Anchor::Center);
    const float start = kHopStagger * static_cast<float>(i);
    clip.AnchoredPosition(pebble, {{start, {0, 0}},
                                   {start + kHopSeconds / 2, {0, size / 3}, Ease::OutQuad},
                                   {start + kHopSeconds, {0, 0}, Ease::InQuad}});
  }
  row.Add<Animator>()->AddState("Hop", clip.Loop());
  return row;
}

ui::Widget<TextLabel> Logo(ui::Parent parent, float size) {
  return ui::Text(parent, theme::kDisplay, "Pebblor").FontSize(size).OneLine().Centered().Outlined();
}

Ref<AnimatorCallbackRelay> AddRelay(const ui::Element& widget) {
  const Ref<GameObject> object = widget.Frame()->GetGameObject();
  const auto relay = object->AddComponent<AnimatorCallbackRelay>();
  relay->animator = object->AddComponent<Animator>();
  return relay;
}

AnimationClip FadeIn(Ref<CanvasGroup> group, float seconds) {
  return AnimationClip(seconds).Alpha(group, {{0, 0}, {seconds, 1}});
}

AnimationClip FadeOut(Ref<CanvasGroup> group, float seconds) {
  return AnimationClip(seconds).Alpha(group, {{0, 1}, {seconds, 0}});
}

void Breathe(const ui::Element& widget) {
  const ui::Widget<> hint(widget.Frame());
  // Ends at the alpha it starts with, so the loop has no jump.
  const auto breath = AnimationClip(kBreathSeconds)
                          .Alpha(hint.Fader(), {{0, 1}, {kBreathSeconds / 2, 0.45f}, {kBreathSeconds, 1}})
                          .Loop();
  hint.Add<Animator>()->AddState("Breathe", breath);
}

void ShowWhile(const ui::Element& holder, Ref<GameObject> target, Callback<bool()> condition) {
  const auto conditional = holder.Frame()->GetGameObject()->AddComponent<ConditionalSwitch>();
  // Set before the target, since a target that is set is the sign that the condition can be
  // called.
  conditional->condition = condition;
  conditional->target = target;
}

void OnStart(Ref<GameObject> object, Callback<void()> action, int order) {
  const auto hook = object->AddComponent<StartHook>();
  // Relies on Start running later than AddComponent, when the action and the order are in place.
  hook->action = action;
  hook->startOrder = order;
}

ui::Widget<HoldButton> DangerButton(ui::Parent parent, std::string_view key, Callback<void()> action) {
  const auto button = ui::HoldToConfirm(parent, key, ui::Look::Danger);
  AskForDangerHold(button);
  button->SetCompletedCallback(action);
  return button;
}

void AskForDangerHold(Ref<HoldButton> button) {
  button->SetObeyInputLocks(false);
  button->SetHoldDuration(kDangerHoldSeconds);
}

}  // namespace pebblor
