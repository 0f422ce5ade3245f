/*
 * Offers controls that are drawn anew on each pass, on top of lasting scene objects. A pass runs
 * BeginControls, the Draw calls and EndControls; drawn counts the slots used so far, and the nth
 * call reuses the nth control. A control is thus known only by its position in the sequence.
 */
#include "runlogic/devtools/tiles/tile_panel_gui.h"

#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "engine/ui/toggle.h"

namespace pebblor {

float TilePanelGui::Width() const { return GetRectTransform()->Size().x; }

float TilePanelGui::Height() const { return GetRectTransform()->Size().y; }

void TilePanelGui::BeginControls() { drawn = 0; }

void TilePanelGui::EndControls() {
  // Slots that this pass did not reach are hidden, not destroyed, so a longer pass can use them
  // again.
  for (int i = drawn; i < controls.Count(); ++i) controls[i]->frame->GetGameObject()->SetActive(false);
}

Ref<TilePanelGui::Control> TilePanelGui::Make(Kind kind) {
  const Ref<Prefab> prefab = kind == Kind::Button ? buttonPrefab : kind == Kind::Toggle ? togglePrefab : labelPrefab;
  const Ref<GameObject> object = Instantiate(prefab, CachedTransform());
  const auto control = New<Control>();
  control->kind = kind;
  control->frame = object->GetTransform().As<RectTransform>();
  control->caption = object->GetComponentInChildren<TextLabel>(true);
  if (const auto button = object->GetComponent<Button>()) button->onClick.Add({control, &Control::OnClick});
  if ((control->toggle = object->GetComponent<Toggle>()))
    control->toggle->onValueChanged.Add({control, &Control::OnToggled});
  return control;
}

// A slot of another kind is replaced on the spot, and its pending click is lost with it. Later
// slots keep their places.
Ref<TilePanelGui::Control> TilePanelGui::Next(Kind kind, Rect rect, const std::string& caption) {
  if (drawn < controls.Count() && controls[drawn]->kind != kind) {
    Destroy(controls[drawn]->frame->GetGameObject());
    controls[drawn] = Make(kind);
  } else if (drawn == controls.Count()) {
    controls.Add(Make(kind));
  }
  const Ref<Control> control = controls[drawn++];
  const Ref<RectTransform> frame = control->frame;
  frame->GetGameObject()->SetActive(true);
  // From the top left, downwards.
  frame->SetAnchors({0, 1});
  frame->SetPivot({0, 1});
  frame->SetAnchoredPosition({rect.x, -rect.y});
  frame->SetSizeDelta(rect.Size());
  if (control->caption && control->caption->GetText() != caption) control->caption->SetText(caption);
  return control;
}

bool TilePanelGui::DrawButton(Rect rect, const std::string& caption) {
  const Ref<Control> control = Next(Kind::Button, rect, caption);
  // Reading the flag clears it, so one click is reported once.
  return std::exchange(control->clicked, false);
}

// The caller owns the value: it is written into the toggle without a notification, and after a
// click the opposite is returned once. A caller that passes false and gets true must pass true
// next time, or the toggle falls back.
bool TilePanelGui::DrawToggle(Rect rect, bool value, const std::string& caption) {
  const Ref<Control> control = Next(Kind::Toggle, rect, caption);
  if (control->toggle) control->toggle->SetOnWithoutNotify(value);
  return std::exchange(control->clicked, false) ? !value : value;
}

void TilePanelGui::DrawLabel(Rect rect, const std::string& text) { Next(Kind::Label, rect, text); }

}  // namespace pebblor
