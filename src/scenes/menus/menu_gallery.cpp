/*
 * Fills a gallery page with working samples: tabs, a language switcher, a dropdown and a switch on
 * the left, pointers in a second panel. The rows are wired to each other by callbacks alone, so
 * they can be tried without the screens they are meant for. Each helper creates its widgets, fills
 * the component's fields and, where there is a Bind, calls it last.
 */
#include "scenes/menus/menu_gallery.h"

#include "runlogic/ui/framework/direction_hint.h"
#include "runlogic/ui/framework/widgets/small_widgets.h"
#include "runlogic/ui/framework/world_marker.h"
#include "runlogic/ui/screens/pause/option_widgets.h"
#include "scenes/menus/menu_parts.h"
#include "scenes/menus/pointer_prefabs.h"

namespace pebblor {
namespace {

constexpr float kArrowSize = 52;

// Sets the words themselves, where other labels are given a text key.
Ref<LocalizedLabel> Caption(ui::Parent parent, std::string text) {
  const auto label = ui::Label(parent, {}, theme::kStrong).Grow();
  label->SetText(std::move(text));
  return label;
}

void AddTabs(ui::Parent parent) {
  const auto row = ui::Row(parent, "Tabs");
  for (const char* title : {"Game", "Display", "Sound"}) {
    const auto chip = ui::Chip(row, theme::kSand);
    const auto tab = chip.Add<OptionTab>();
    tab->background = chip;
    tab->label = Caption(chip, title);
    tab->selectedMarker = ui::FocusRing(chip);
    // Goes through all the tabs that are found, not just this row's, and selects the clicked one
    // while clearing the rest. The page kind is ignored, as there are no pages to open here.
    tab->onClicked = [](OptionPageKind, Ref<OptionTab> clicked) {
      for (const auto& other : FindObjectsOfType<OptionTab>()) other->SetSelected(other == clicked);
    };
  }
}

void AddLanguageSwitcher(ui::Parent parent) {
  const auto card = ui::RowCard(parent, "Language");
  const auto switcher = card.Add<LanguageSwitcher>();
  Caption(card, "Language");
  switcher->noticeObject = ui::Text(card, theme::kCaption, "After a restart");
  switcher->previousButton = ui::Clickable(ui::RoundFace(card, Glyph::ChevronLeft, ui::Look::Secondary, kArrowSize));
  switcher->nameText = ui::Text(card);
  switcher->nextButton = ui::Clickable(ui::RoundFace(card, Glyph::ChevronRight, ui::Look::Secondary, kArrowSize));
  switcher->Bind();
}

/// A dropdown that sets a number, and a switch that frames it.
void AddNumberRows(ui::Parent parent) {
  const auto choice = ui::RowCard(parent, "Dropdown row");
  const auto dropdown = choice.Add<DropdownRow>();
  dropdown->label = Caption(choice, "Number");
  dropdown->dropdown = ui::DropdownBox(choice);
  const auto flag = ui::RowCard(parent, "Toggle row");
  const auto toggle = flag.Add<OptionToggleRow>();
  Caption(flag, "Frame");
  toggle->toggle = ui::GameSwitch(flag);

  const auto card = ui::Card(parent, "Number");
  const auto number = card.Add<NumberLabel>();
  number->text = ui::Text(card, theme::kNumber, "0").Centered();
  const auto frame = card.Add<HighlightFrame>();
  frame->frame = ui::FocusRing(card);
  // The object is active while the ring component is off, so the frame starts unseen.
  frame->frame->GetGameObject()->SetActive(true);
  frame->frame->SetEnabled(false);

  dropdown->SetOptions({"None", "One", "Two"});
  dropdown->onChanged = {number, &NumberLabel::SetValue};
  dropdown->Bind();
  // Captures the frame by value, as the local variable is gone by the time the switch is used.
  toggle->SetCallback(Unowned([frame](bool on) { frame->Show(on, /*kind=*/1); }));
  toggle->Bind();
}

}  // namespace

void BuildMenusPage(ui::Widget<> page) {
  const auto rows = ui::Panel(page, "Rows").Grow();
  AddTabs(rows);
  AddLanguageSwitcher(rows);
  AddNumberRows(rows);

  const auto pointers = ui::DarkPanel(page, "Pointers").Grow().AlignX(Align::Center);
  // A fixed square of 300 by 300, so that the mascot and the marker pointing at it share one space
  // whatever the panel's size.
  const auto stage = ui::Empty(pointers).Size(300, 300);
  MascotPortrait(stage, 0, theme::kLargeIcon).At(ui::Anchor::Center, {0, -theme::kIcon});
  BuildWorldMarker(stage);
  const auto hint = BuildDirectionHint(pointers);
  // Waits for the panel's start, so the hint is shown after the page is built and not in the
  // middle of it.
  OnStart(pointers, Unowned([hint] { hint->Show(NavDirection::Left); }));
}

}  // namespace pebblor
