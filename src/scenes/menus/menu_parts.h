#pragma once

#include <string_view>

#include "engine/animation/animation_clip.h"
#include "scenes/board/die_look.h"
#include "scenes/widgets/widgets.h"

// What the scenes outside a run have in common.
namespace pebblor {

class AnimatorCallbackRelay;

/// The pebbles of the title, the loading screen and the stories. The blue one wears the crown and the cream one the
/// antenna, as the Conjurer and the Tagalong do in play.
inline constexpr DieLook kMascots[] = {
    {0xF2805F, Eyes::Round, Mouth::Grin, Crest::Flame, 0xFFCB33},
    {0x6FB8F2, Eyes::Wide, Mouth::Open, Crest::Crown, 0xFFC445},
    {0xF7E7C3, Eyes::Round, Mouth::Smile, Crest::Antenna, 0xFFE9B8},
    {0x83CC74, Eyes::Happy, Mouth::Smile, Crest::Sprout, 0x3E9A4B},
    {0xB79BEA, Eyes::Sleepy, Mouth::Flat, Crest::Ears, 0xE9DCFF},
};

ui::Widget<Image> MascotPortrait(ui::Parent parent, int mascot, float size);
/// A row of the mascots, hopping one after the other.
ui::Widget<> HoppingMascots(ui::Parent parent, float size);
/// The game's name.
ui::Widget<TextLabel> Logo(ui::Parent parent, float size);

/// Adds an animator, without states, and its relay.
Ref<AnimatorCallbackRelay> AddRelay(const ui::Element& widget);
AnimationClip FadeIn(Ref<CanvasGroup> group, float seconds);
AnimationClip FadeOut(Ref<CanvasGroup> group, float seconds);
/// Makes a hint fade softly in and out.
void Breathe(const ui::Element& widget);

/// Keeps `target` shown while the condition holds. The holder must lie above it.
void ShowWhile(const ui::Element& holder, Ref<GameObject> target, Callback<bool()> condition);
/// Runs the action when the object starts, before the scene's other components if `order` is negative.
void OnStart(Ref<GameObject> object, Callback<void()> action, int order = 0);
/// A hold button for something that cannot be undone.
ui::Widget<HoldButton> DangerButton(ui::Parent parent, std::string_view key, Callback<void()> action);
/// Gives a hold button the long hold of the buttons that cannot be undone, which no lesson or speech holds back.
void AskForDangerHold(Ref<HoldButton> button);

}  // namespace pebblor
