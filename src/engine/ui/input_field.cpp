/*
 * Edits one line of text with the keyboard while the field has focus, which at most one field has
 * at a time. A left press focuses it and places the caret; `Update` then drops the focus on a
 * press elsewhere, reads the keys and places the caret and the label. Changes to the text go
 * through `Replace`, which keeps the limit, the caret, the label and the placeholder in step
 * before it notifies. The text is held as code points, so that caret positions count characters
 * rather than bytes.
 */
#include "engine/ui/input_field.h"

#include "engine/application.h"
#include "engine/core/reset.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text/fonts.h"

namespace pebblor {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretRoom = 4;
constexpr char32_t kDeleteCharacter = 0x7F;

// Shared by all fields, so focusing one takes the focus from another.
Resettable<WeakRef<InputField>> focused;

}  // namespace

std::string InputField::GetText() const { return EncodeUtf8(text); }

// Goes through `Replace`, so the character limit applies and a change is notified.
void InputField::SetText(const std::string& newText) { Replace(0, static_cast<int>(text.size()), DecodeUtf8(newText)); }

bool InputField::IsFocused() const { return *focused == this; }

void InputField::Focus() {
  *focused = this;
  lastEditTime = Time::UnscaledNow();
  Input::SetTextEntry(true);
}

// The check matters when a field without focus is disabled: it must not end text entry for the one
// that has it.
void InputField::Unfocus() {
  if (!IsFocused()) return;
  *focused = nullptr;
  Input::SetTextEntry(false);
}

void InputField::OnPointerDown(PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!event.IsLeft() || !IsInteractable()) return;
  Focus();
  const float x = label->GetRectTransform()->ScreenToLocal(event.position).value_or(Vec2(0)).x;
  // Steps past each character whose middle lies left of the press. With two characters 10 wide, x
  // = 14 is past 5 but not past 15, so the caret lands between them.
  caretIndex = 0;
  while (caretIndex < std::ssize(text) && (OffsetOf(caretIndex) + OffsetOf(caretIndex + 1)) / 2 < x) ++caretIndex;
}

void InputField::Update() {
  Selectable::Update();
  if (IsFocused() && Input::GetMouseButtonDown(MouseButton::Left)) {
    const Ref<GameObject> clicked = EventSystem::Hovered();
    if (!clicked || !clicked->GetTransform()->IsChildOf(GetTransform())) Unfocus();
  }
  if (IsFocused()) ReadKeys();
  ShowCaret();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Unfocus();
}

void InputField::ReadKeys() {
  Insert(Input::TypedText());
  const bool control = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
  if (control && Input::GetKeyTyped(Key::V)) Insert(Application::Clipboard());
  if (control && Input::GetKeyTyped(Key::C)) Application::SetClipboard(GetText());
  if (Input::GetKeyTyped(Key::Backspace) && caretIndex > 0) Replace(caretIndex - 1, 1, {});
  if (Input::GetKeyTyped(Key::Delete) && caretIndex < std::ssize(text)) Replace(caretIndex, 1, {});

  // Measured after the edits above, which may have changed the length.
  const int length = static_cast<int>(text.size());
  if (Input::GetKeyTyped(Key::LeftArrow)) caretIndex = std::max(caretIndex - 1, 0);
  if (Input::GetKeyTyped(Key::RightArrow)) caretIndex = std::min(caretIndex + 1, length);
  if (Input::GetKeyTyped(Key::Home)) caretIndex = 0;
  if (Input::GetKeyTyped(Key::End)) caretIndex = length;
  if (Input::AnyDown()) lastEditTime = Time::UnscaledNow();

  // Focus is dropped before the submit is raised, so a listener that focuses the field again has
  // its way.
  if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Enter)) Unfocus();
  if (Input::GetKeyDown(Key::Enter)) onSubmit.Raise(GetText());
}

// Drops control characters, so pasting two lines joins them into one.
void InputField::Insert(const std::string& typed) {
  std::u32string printable = DecodeUtf8(typed);
  std::erase_if(printable, [](char32_t character) { return character < ' ' || character == kDeleteCharacter; });
  if (!printable.empty()) Replace(caretIndex, 0, printable);
}

void InputField::Replace(int start, int count, const std::u32string& replacement) {
  const std::u32string before = text;
  // With a limit of 10, replacing 2 of 9 characters leaves room for 3; whatever exceeds the room
  // is cut from the end.
  const int room = std::max(characterLimit - (static_cast<int>(text.size()) - count), 0);
  const std::u32string fitting = replacement.substr(0, room);
  text.replace(start, count, fitting);
  caretIndex = start + static_cast<int>(fitting.size());
  if (text == before) return;

  TextStyle plain = label->GetStyle();
  // Typed markup must show as plain characters.
  plain.rich = false;
  label->SetStyle(plain);
  label->SetText(GetText());
  if (placeholder) placeholder->SetEnabled(text.empty());
  onValueChanged.Raise(GetText());
}

// Advances are in ems: two of 0.5 at size 20 reach 20. The index may equal the length but not
// exceed it.
float InputField::OffsetOf(int index) const {
  float ems = 0;
  for (int i = 0; i < index; ++i) ems += Fonts::Advance(text[i], label->GetStyle().bold);
  return ems * label->GetStyle().size;
}

void InputField::ShowCaret() {
  // Lit for the first half of each period counted from the last edit, so the caret shows at once
  // after a key.
  const bool lit = Repeat(Time::UnscaledNow() - lastEditTime, kBlinkPeriod) < kBlinkPeriod / 2;
  caret->SetEnabled(IsFocused() && lit);
  const float offset = IsFocused() ? OffsetOf(caretIndex) : 0;
  caret->GetRectTransform()->SetAnchoredPosition({offset, 0});

  const Ref<RectTransform> line = label->GetRectTransform();
  // Slides the label left when the caret would pass the right end. With 100 visible, a caret at
  // 130 moves it by -30 and one at 60 leaves it at 0. Without focus the offset is 0, which shows
  // the start again.
  const float visibleWidth = line->Parent().As<RectTransform>()->Size().x - kCaretRoom;
  line->SetAnchoredPosition({std::min(visibleWidth - offset, 0.0f), 0});
}

}  // namespace pebblor
