/*
 * Builds the hidden list of save slots, one card for each slot that SaveManager counts, with a
 * single load button under them all. BuildSlot wires a card's parts into its SaveSlotWidget,
 * AddMaintenance adds the developers' tools to it, and BuildSaveSlotPanel gathers the widgets in
 * order.
 */
#include "scenes/menus/save_slot_prefabs.h"

#include "engine/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_label.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/screens/title/save_slot_panel.h"
#include "runlogic/ui/screens/title/save_slot_widget.h"
#include "scenes/menus/menu_parts.h"

namespace pebblor {
namespace {

constexpr float kPanelWidth = 1400;
constexpr float kSlotHeight = 170;
constexpr float kSummaryWidth = 480;

/// Copying, pasting and the like, which only developers see.
void AddMaintenance(const ui::Element& parent, Ref<SaveSlotWidget> slot) {
  const auto tools = ui::Row(parent, "Maintenance");
  // Makes one tool button that calls the given method on this slot. The captures by reference are
  // sound because the lambda is used only inside this function.
  const auto addTool = [&](Glyph glyph, void (SaveSlotWidget::*action)()) {
    const auto button = ui::IconButton(tools, glyph);
    button->AddClickHandler({slot, action});
    slot->subPanels.Add(button);
    ShowWhile(tools, button, &Application::IsDeveloper);
  };
  addTool(Glyph::Copy, &SaveSlotWidget::RequestCopy);
  addTool(Glyph::Scroll, &SaveSlotWidget::RequestPaste);
  addTool(Glyph::Trophy, &SaveSlotWidget::MarkWon);
  addTool(Glyph::Ban, &SaveSlotWidget::ClearStrings);
  const auto details = ui::Column(tools, "Details");
  slot->extraObject = details;
  slot->tipsText = ui::Text(details, theme::kCaption);
  slot->stringsText = ui::Text(details, theme::kCaption);
  // Hides the whole row, with its two detail texts, from players. Here and in addTool the first
  // argument is the container around what is shown, not the shown object itself.
  ShowWhile(parent, tools, &Application::IsDeveloper);
}

/// The hint that an empty field shows, worded from the interface texts, as the rest of the slot list is.
void WordHint(Ref<InputField> input, std::string_view key) {
  const Ref<LocalizedLabel> words = input->placeholder->GetGameObject()->AddComponent<LocalizedLabel>();
  words->text = input->placeholder.As<TextLabel>();
  // The key arrives as a view, so the label keeps a string of its own.
  words->key = std::string(key);
}

Ref<SaveSlotWidget> BuildSlot(ui::Parent parent) {
  const auto card = ui::RowCard(parent, "Save slot").MinHeight(kSlotHeight).Gap(theme::kLargeGap);
  const auto slot = card.Add<SaveSlotWidget>();
  // The whole card takes clicks, not just the switch at its left end.
  ui::Clickable(card)->onClick.Add({slot, &SaveSlotWidget::FlipToggle});
  slot->selectToggle = ui::GameSwitch(card);

  const auto summary = ui::Column(card, "Summary").Width(kSummaryWidth).Gap(theme::kSmallGap);
  // A name is kept whole, however long the player made it, and shown as much as the slot has room for.
  slot->nameText = ui::Text(summary, theme::kHeading).CutShort();
  const auto facts = ui::Row(summary).Gap(theme::kLargeGap);
  slot->winsText = ui::Text(facts, theme::kStrong);
  slot->timeText = ui::Text(facts, theme::kCaption).OneLine();
  slot->savedRunText = ui::Text(summary, theme::kCaption).OneLine();
  ui::Spacer(card);

  const auto actions = ui::Column(card, "Actions");
  const auto content = ui::Row(actions, "Content");
  slot->contentObject = content;
  slot->nameInput = ui::TextInput(content);
  WordHint(slot->nameInput, "SlotNewName");
  slot->writeButton = ui::IconButton(content, Glyph::Check);
  // No handler is passed here: the widget gets hold of the button through deleteButton.
  const auto erase = DangerButton(content, "SlotDelete", nullptr);
  slot->deleteButton = erase;
  slot->deleteGlyph = ui::Prompt(erase, InputActionId::Alternate);
  AddMaintenance(actions, slot);

  // Filling the card and built after its contents, the marker lies over them; the alpha of 0.14
  // keeps the words readable through it.
  slot->selectedMarker = ui::Box(card, theme::kGold.WithAlpha(0.14f)).Fill();
  // This field holds the card's focus ring; the delete button's input prompt is in deleteGlyph.
  slot->deletePrompt = ui::FocusRing(card);
  return slot;
}

}  // namespace

Ref<SaveSlotPanel> BuildSaveSlotPanel(ui::Parent parent) {
  const auto layer = ui::Layer(parent, "Save slots").Hidden();
  const auto panel = layer.Add<SaveSlotPanel>();
  ui::Backdrop(layer);
  const auto body = ui::Panel(layer).Width(kPanelWidth).At(ui::Anchor::Center);
  ui::Label(body, "SlotsTitle", theme::kTitle).Centered();
  // The cards are built in slot order, so the widget at index 0 is the topmost card.
  for (int i = 0; i < SaveManager::kSlotCount; ++i) panel->widgets.Add(BuildSlot(body));
  const auto load = ui::TextButton(ui::Row(body).Height(theme::kControlHeight).Centered(), Glyph::Play, "SlotLoad");
  panel->loadButton = load;
  panel->loadPrompt = ui::Prompt(load, InputActionId::Cancel);
  return panel;
}

}  // namespace pebblor
