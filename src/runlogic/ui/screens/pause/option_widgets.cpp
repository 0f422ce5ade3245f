/*
 * Connects the smaller option widgets to their controls. Dropdowns, toggles and tabs hand the
 * user's choice to a callback, while the language switcher writes to the display settings itself.
 * `Bind` must run before a dropdown or the switcher's arrows respond.
 */
#include "runlogic/ui/screens/pause/option_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_label.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/small_panels.h"
#include "runlogic/ui/screens/pause/pause_texts.h"

namespace pebblor {

static_assert(std::size(kLanguageNames) == SettingsData::kLanguageCount,
              "the settings keep a language that is offered");

void DropdownRow::Bind() {
  // Each call adds another listener, so bind once. `onChanged` is read when the event comes and
  // may be set later.
  dropdown->onValueChanged.Add({this, [this](int index) { onChanged(index); }});
}

void DropdownRow::SetLabelKey(std::string_view key) { label->SetKey(key); }

void DropdownRow::SetOptions(const List<std::string>& texts) {
  // Without the clearing, the new texts would join the old ones.
  dropdown->ClearOptions();
  dropdown->AddOptions(texts);
}

void DropdownRow::SetValue(int index) { dropdown->SetValueWithoutNotify(index); }

void LanguageSwitcher::Bind() {
  previousButton->onClick.Add({this, &LanguageSwitcher::Previous});
  nextButton->onClick.Add({this, &LanguageSwitcher::Next});
}

// Goes through `SetLanguage`, so the name and the notice are right from the start.
void LanguageSwitcher::Start() { SetLanguage(DisplaySettings::Instance()->settings->languageIndex); }

void LanguageSwitcher::SetLanguage(int index) {
  currentIndex = index;
  // An index outside the names leaves the shown name as it was; the check keeps the array access
  // in range.
  if (index >= 0 && index < std::ssize(kLanguageNames)) nameText->SetText(std::string(kLanguageNames[index]));
  DisplaySettings::Instance()->SetLanguage(index);
  noticeObject->SetActive(index != GameManager::Instance()->languageIndex);
}

void OptionToggleRow::Bind() { toggle->Bind(); }

void OptionToggleRow::SetCallback(FlagChangedHandler handler) { toggle->SetCallback(handler); }

void OptionToggleRow::SetValue(bool on) { toggle->SetValue(on); }

void OptionToggleRow::SetValueWithoutNotify(bool on) { toggle->SetValueWithoutNotify(on); }

void OptionTab::SetKind(OptionPageKind newKind) {
  kind = newKind;
  switch (kind) {
    case OptionPageKind::Game: return label->SetKey(pause_texts::kGameOptions);
    case OptionPageKind::Audio: return label->SetKey(pause_texts::kAudioOptions);
    case OptionPageKind::Display: return label->SetKey(pause_texts::kDisplayOptions);
    // The main page has no tab text, so the label keeps what it had.
    case OptionPageKind::Main: return;
  }
}

void OptionTab::SetSelected(bool selected) {
  const auto palette = GameUtils::GetColorPalette();
  background->color = selected ? palette->tabSelectedColor : palette->tabUnselectedColor;
  label->text->color = selected ? palette->tabSelectedInnerColor : palette->tabUnselectedInnerColor;
  selectedMarker->SetActive(selected);
}

void OptionTab::OnPointerClick(PointerEvent& event) {
  // A drag that ends on the tab is not a choice. The tab does not mark itself; that is left to
  // `SetSelected`.
  if (!event.dragging) onClicked(kind, this);
}

}  // namespace pebblor
