/*
 * Builds the developer panel as a column of rows, each with buttons, text fields or switches, and
 * ties them to the methods of one DeveloperPanel component. Clicks reach the panel through small
 * callbacks that hold a reference to it. Inputs, labels and pages are stored in the panel's
 * fields, since most handlers are called without arguments. The pages of cell buttons come last,
 * in an order that the page buttons rely on.
 */
#include "scenes/run/developer_panel_prefab.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "runlogic/ui/developer/developer_panel.h"
#include "scenes/widgets/widgets.h"

namespace pebblor {
namespace {

// Also the index of the command page, which is added right after the effect pages.
constexpr int kEffectPages = 3;
constexpr int kCells = 8;
constexpr float kPanelWidth = 860;
/// The board's eight cells fit in one row of the panel.
constexpr float kCellWidth = 90;
constexpr float kFieldWidth = 240;

/// A button that calls one of the panel's handlers.
void Action(ui::Parent row, std::string caption, Ref<DeveloperPanel> panel, void (*act)(DeveloperPanel&)) {
  // The handler is a plain function pointer, so the lambdas passed in must capture nothing; a
  // number such as the 8 in AddCoins(8) is written into the lambda's body. The panel and the
  // pointer are captured by value because the click comes long after this call.
  ui::PlainButton(row, std::move(caption)).Get()->onClick.Add(Unowned([panel, act] { act(*panel); }));
}

Ref<InputField> Field(ui::Parent row, std::string placeholder) {
  return ui::TextInput(row, std::move(placeholder)).Width(kFieldWidth);
}

/// A row of the board's cells, which queue the page's effect or command.
Ref<GameObject> CellPage(ui::Parent parent, Ref<DeveloperPanel> panel, std::string name) {
  // Pages are made hidden, as they share one column and the page buttons choose between them.
  const auto page = ui::Row(parent, std::move(name)).Gap(6).Hidden();
  // The cell is captured by value, so each button keeps its own number from 0 to 7. A reference
  // would point at a loop variable that is gone by the time of the click.
  for (int cell = 0; cell < kCells; ++cell) {
    ui::PlainButton(page, std::to_string(cell)).Width(kCellWidth).Get()->onClick.Add(Unowned([panel, cell] {
      panel->OnCellClicked(cell);
    }));
  }
  return page;
}

}  // namespace

Ref<DeveloperPanel> BuildDeveloperPanel(ui::Parent canvas) {
  const auto body = ui::DarkPanel(canvas, "Developer panel").Width(kPanelWidth).At(ui::Anchor::Left, {20, 0});
  // The component sits on the panel's body, and it has to exist before the rows, whose callbacks
  // capture it.
  const auto panel = body.Add<DeveloperPanel>();
  const auto column = ui::Column(body).Gap(8);

  // The variable is given a new row for each group below. What was added to an earlier row stays
  // there, so the order of these blocks is the order on the screen.
  auto row = ui::Row(column).Gap(8);
  Action(row, "Coins +1", panel, [](DeveloperPanel& p) { p.AddCoins(1); });
  Action(row, "Coins +8", panel, [](DeveloperPanel& p) { p.AddCoins(8); });
  Action(row, "Coins -1", panel, [](DeveloperPanel& p) { p.SpendCoins(1); });
  Action(row, "Coins -8", panel, [](DeveloperPanel& p) { p.SpendCoins(8); });
  Action(row, "Point +1", panel, [](DeveloperPanel& p) { p.AddMetaPoint(); });

  row = ui::Row(column).Gap(8);
  // AddDie and RemoveDie are called with no name, so the panel is given the field itself, and one
  // field stands beside both buttons.
  panel->dieNameInput = Field(row, "Die");
  Action(row, "Add die", panel, [](DeveloperPanel& p) { p.AddDie(); });
  Action(row, "Remove die", panel, [](DeveloperPanel& p) { p.RemoveDie(); });

  row = ui::Row(column).Gap(8);
  panel->upgradeInput = Field(row, "Die to upgrade");
  Action(row, "Upgrade 1", panel, [](DeveloperPanel& p) { p.UpgradeDie(1); });
  Action(row, "Upgrade 2", panel, [](DeveloperPanel& p) { p.UpgradeDie(2); });

  row = ui::Row(column).Gap(8);
  panel->gearNameInput = Field(row, "Gear");
  panel->gearOwnerInput = Field(row, "On die");
  Action(row, "Give gear", panel, [](DeveloperPanel& p) { p.GiveGear(); });

  row = ui::Row(column).Gap(8);
  panel->relicIdInput = Field(row, "Relic");
  Action(row, "Add relic", panel, [](DeveloperPanel& p) { p.AddRelic(); });
  Action(row, "Remove relic", panel, [](DeveloperPanel& p) { p.RemoveRelic(); });

  row = ui::Row(column).Gap(8);
  panel->consumableIdInput = Field(row, "Consumable");
  Action(row, "Add consumable", panel, [](DeveloperPanel& p) { p.AddConsumable(); });

  row = ui::Row(column).Gap(8);
  panel->encounterIdInput = Field(row, "Encounter");
  Action(row, "Start encounter", panel, [](DeveloperPanel& p) { p.StartEncounter(); });

  row = ui::Row(column).Gap(8);
  Action(row, "Speech", panel, [](DeveloperPanel& p) { p.TestSpeech(); });
  // The captions count from 1 and the argument from 0, so Faces 3 passes 2.
  Action(row, "Faces 1", panel, [](DeveloperPanel& p) { p.TestFixedDie(0); });
  Action(row, "Faces 2", panel, [](DeveloperPanel& p) { p.TestFixedDie(1); });
  Action(row, "Faces 3", panel, [](DeveloperPanel& p) { p.TestFixedDie(2); });
  Action(row, "Upload log", panel, [](DeveloperPanel& p) { p.UploadLog(); });

  row = ui::Row(column).Gap(8);
  Action(row, "Random party", panel, [](DeveloperPanel& p) { p.RandomLoadout(); });
  Action(row, "Skip the tutorial", panel, [](DeveloperPanel& p) { p.SkipTutorial(); });
  Action(row, "Win", panel, [](DeveloperPanel& p) { p.WinRun(); });

  row = ui::Row(column).Gap(8);
  panel->toggleA = ui::Switch(row);
  // The switch's new value is dropped here, and OnToggleA is called without it.
  panel->toggleA->onValueChanged.Add(Unowned([panel](bool) { panel->OnToggleA(); }));
  ui::Text(row, theme::kBody, "Choose faces");
  panel->toggleB = ui::Switch(row);
  panel->toggleB->onValueChanged.Add(Unowned([panel](bool) { panel->OnToggleB(); }));
  ui::Text(row, theme::kBody, "No speech");

  row = ui::Row(column).Gap(8);
  panel->fieldOfViewLabel = ui::Text(row, theme::kBody, "");
  panel->fieldOfViewSlider = ui::SliderBar(row);
  // The bounds are set before the listener is added, so setting them cannot call OnFieldOfView on
  // a panel that is still being built.
  panel->fieldOfViewSlider->minValue = 20;
  panel->fieldOfViewSlider->maxValue = 90;
  panel->fieldOfViewSlider->onValueChanged.Add(Unowned([panel](float) { panel->OnFieldOfView(); }));

  row = ui::Row(column).Gap(8);
  // The button captioned Effect 1 selects page 0. These numbers must match the order in which the
  // pages are added to the list below.
  for (int page = 0; page < kEffectPages; ++page) {
    ui::PlainButton(row, "Effect " + std::to_string(page + 1)).Get()->onClick.Add(Unowned([panel, page] {
      panel->SelectEffectPage(page);
    }));
  }
  ui::PlainButton(row, "Commands").Get()->onClick.Add(Unowned([panel] { panel->SelectCommandPage(kEffectPages); }));
  Action(row, "Close", panel, [](DeveloperPanel& p) { p.Close(); });
  for (int page = 0; page < kEffectPages; ++page) {
    panel->pages.Add(CellPage(column, panel, "Effect page " + std::to_string(page + 1)));
  }
  // Added after the three effect pages, this one lands at index 3, which is the kEffectPages that
  // the Commands button passes. Another effect page moves both together, but a page put in between
  // would break the match.
  panel->pages.Add(CellPage(column, panel, "Command page"));
  panel->extraObject = ui::Text(column, theme::kCaption, "").Hidden();
  return panel;
}

}  // namespace pebblor
