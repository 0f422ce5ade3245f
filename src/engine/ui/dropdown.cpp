/*
 * Keeps a chosen index into a list of texts and lets the user change it through a popup canvas. A
 * click opens the popup, which is built anew each time; choosing an entry, clicking the popup's
 * own element or disabling the control closes it.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_trigger.h"

namespace pebblor {
namespace {

constexpr int kPopupOrder = 30000;
constexpr float kGap = 6;

}  // namespace

void Dropdown::ClearOptions() {
  options.Clear();
  SetValueWithoutNotify(0);
}

void Dropdown::AddOptions(const List<std::string>& texts) {
  options.AddRange(texts);
  // Sets the same value again to refresh the caption, which is empty while there are no options.
  SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
  const int before = value;
  SetValueWithoutNotify(index);
  // Compared after clamping: with three options and a value of 2, asking for 7 raises nothing.
  if (value != before) onValueChanged.Raise(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value = Clamp(index, 0, std::max(options.Count() - 1, 0));
  if (caption) caption->SetText(options.IsEmpty() ? "" : options[value]);
}

void Dropdown::Open() {
  if (IsOpen() || options.IsEmpty()) return;
  popup = Canvas::CreateOnScreen("Open list", Canvas::RootOf(GetTransform())->GetTransform(), kPopupOrder)
              ->GetRectTransform();
  LayoutHints hints = popup->GetLayout();
  hints.ignore = true;
  popup->SetLayout(hints);
  popup->GetGameObject()->AddComponent<PressTrigger>()->onClick.Add({this, [this](PointerEvent&) { Close(); }});

  const List<Ref<Button>> buttons = buildList(popup, *this);
  for (int i = 0; i < buttons.Count(); ++i) {
    buttons[i]->onClick.Add({this, [this, i] {
                               // Closed first, so that listeners to the change find no open list.
                               Close();
                               SetValue(i);
                             }});
  }
  PlaceList(popup->GetChild(0).As<RectTransform>());
}

void Dropdown::PlaceList(Ref<RectTransform> list) const {
  const Rect field = RectTransform::Of(this)->BoundsIn(popup);
  const Rect screen = popup->GetRect();
  list->SetPivot({0.5f, 1});
  LayoutHints hints = list->GetLayout();
  hints.minSize.x = field.width;
  list->SetLayout(hints);
  // The height is read below, so the layout must first run with the new width.
  Layout::Rebuild(list);
  const float height = list->Size().y;
  const bool fitsBelow = field.y - kGap - height >= screen.y;
  const float top = fitsBelow ? field.y - kGap : std::min(field.YMax() + kGap + height, screen.YMax());
  list->SetLocalPosition({field.Center().x, top, 0});
}

void Dropdown::Close() {
  if (!popup) return;
  // Hides the list at once, whenever the destruction takes effect.
  popup->GetGameObject()->SetActive(false);
  Destroy(std::exchange(popup, nullptr)->GetGameObject());
}

void Dropdown::OnPointerClick(PointerEvent& event) {
  if (event.IsLeft() && IsInteractable()) Open();
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Close();
}

}  // namespace pebblor
