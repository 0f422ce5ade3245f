/*
 * Exercises three panels: the party swap, the die option rows and the action button. Dice are
 * either joined to the party or created outside it, since the panels treat the two differently.
 * Effects are read from the party list, the outcome of the current command, the widgets' state and
 * the sounds left in the scene. Those sounds are counted, which makes a refused action visible
 * through its silence.
 */
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "runlogic/actions/commands/command.h"
#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/board/die/die.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/audio/sound_names.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/ui/framework/widgets/localized_label.h"
#include "runlogic/ui/framework/widgets/ui_button.h"
#include "runlogic/ui/screens/party/party_swap_panel.h"
#include "runlogic/ui/screens/shared/button_panels.h"
#include "runlogic/ui/screens/shared/die_option_sheet.h"
#include "scenes/shops/spare_panels.h"
#include "scenes/theme.h"
#include "support/fight.h"

namespace pebblor {
namespace {

using testing::ElementsAre;

/// A die that remembers being turned away.
class ShyDie final : public Die {
 public:
  // Records the call and still runs the base handling, so the die behaves as usual when declined.
  void NotifyDeclined() override {
    declined = true;
    Die::NotifyDeclined();
  }

  bool declined = false;
};

// Counts the audio sources whose clip name ends with the given text, skipping sources without a
// clip. It measures what is in the scene at the moment of the call, so the checks compare totals
// and not sounds since the last check.
int Heard(std::string_view sound) {
  return FindObjectsOfType<AudioSource>()
      .Where([sound](Ref<AudioSource> source) { return source->clip && source->clip->name.ends_with(sound); })
      .Count();
}

class SparePanels : public Fight {
 protected:
  // Makes a bound die that has not joined the party, which is what the swap panel expects to be
  // offered.
  static Ref<ShyDie> Newcomer(std::string_view name) {
    const Ref<ShyDie> die = GameObject::Create("Newcomer")->AddComponent<ShyDie>();
    die->Bind({.definition = DieCatalogue::GetByName(name)});
    return die;
  }

  // Returns a copy, so a check sees the party as it was at the time of the call.
  static List<Ref<Die>> Party() { return DiceInventory::Instance()->party; }
};

TEST_F(SparePanels, TheSwapPanelDropsTheOneMarkedMemberForTheNewcomerOrLetsTheNewcomerGo) {
  const Ref<Die> first = Join("DieKind005");
  const Ref<Die> second = Join("DieKind006");
  // Built asleep, as a scene is, so that its buttons are there when it wakes.
  const auto screen = Canvas::CreateOnScreen("Swap");
  screen->GetGameObject()->SetActive(false);
  const Ref<PartySwapPanel> panel = BuildPartySwapPanel(screen);
  screen->GetGameObject()->SetActive(true);
  const Ref<ShyDie> newcomer = Newcomer("DieKind007");
  panel->Show(newcomer);
  // Two members fill slots 0 and 1, so slot 2 is hidden.
  EXPECT_TRUE(panel->slots[1]->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(panel->slots[2]->GetGameObject()->ActiveSelf());

  // Confirming with nothing marked must change nothing and stay silent.
  panel->Confirm();
  panel->slots[0]->Toggle();
  // One mark exists at a time: marking slot 1 takes the mark from slot 0, and toggling slot 1
  // again leaves none.
  panel->slots[1]->Toggle();
  EXPECT_FALSE(panel->slots[0]->marker->ActiveSelf());
  EXPECT_TRUE(panel->slots[1]->marker->ActiveSelf());
  panel->slots[1]->Toggle();
  panel->Confirm();
  EXPECT_EQ(Heard(sounds::kConfirm), 0) << "nothing was marked, or the mark was taken back";
  EXPECT_THAT(Party(), ElementsAre(first, second));

  panel->slots[1]->Toggle();
  panel->Confirm();
  EXPECT_EQ(Heard(sounds::kConfirm), 1);
  // The newcomer takes over the place of the dropped member, so the order of the party is kept.
  EXPECT_THAT(Party(), ElementsAre(first, Ref<Die>(newcomer)));

  // Declining writes a loss into the outcome of the current command, so a command has to exist
  // first.
  CommandQueue::CreateCommand(CommandType::SupplyNode, 0, "");
  const Ref<ShyDie> stranger = Newcomer("DieKind008");
  panel->Show(stranger);
  panel->Decline();
  EXPECT_TRUE(stranger->declined);
  // Guards the calls to Last below, which need at least one event.
  ASSERT_FALSE(CommandQueue::current->outcome->dieEvents.IsEmpty());
  EXPECT_EQ(CommandQueue::current->outcome->dieEvents.Last().dieId, "DieKind008");
  EXPECT_EQ(CommandQueue::current->outcome->dieEvents.Last().code, OutcomeEventCode::Lost);
  EXPECT_THAT(Party(), ElementsAre(first, Ref<Die>(newcomer)));
}

TEST_F(SparePanels, AnOptionRowKeepsItsButtonForAPartyDieItsExtraTextAndLightsAPipForEachGeode) {
  const Ref<Die> member = Join("DieKind005");
  const Ref<Die> stranger = Newcomer("DieKind006");
  const Ref<DieOptionSheet> sheet = BuildDieOptionSheet(Canvas::CreateOnScreen("Options"));
  const Ref<DieOptionRow> row = sheet->rows[0];
  EXPECT_THAT(row->pipColours, ElementsAre(theme::kSand, theme::kSand));

  row->extraText->SetText("2 left");
  // The row's own text, set beforehand, has to survive this call, which fills in just the title
  // and the description.
  row->ShowWithButton(1, member, member->definition, {"Pick", "One of them."}, false);
  EXPECT_TRUE(row->button->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(row->button->IsInteractable()) << "the value 1 locks it";
  EXPECT_EQ(row->extraText->GetText(), "2 left");
  EXPECT_EQ(row->titleText->GetText(), "Pick");
  // The value is now 2, not the locking 1, so the hidden button is down to the die being outside
  // the party.
  row->ShowWithButton(2, stranger, stranger->definition, {"Pick", "One of them."}, false);
  EXPECT_FALSE(row->button->GetGameObject()->ActiveSelf()) << "only a die of the party has the button";

  // Turns the single party member into a Geode, so one pip lights and the second stays off.
  member->SetKind(DieClass::Geode);
  const Ref<ColorPalette> palette = GameUtils::GetColorPalette();
  const Ref<DieOptionRow> pips = sheet->classRows[3];
  pips->ShowWithKindCount(member->definition, {"Geodes", "One for each."}, false);
  // Alpha is levelled on both sides, so the check concerns the colour and not how opaque the pip
  // is.
  EXPECT_EQ(pips->pips[0]->color.WithAlpha(1), palette->optionSpecialTint.WithAlpha(1));
  EXPECT_EQ(pips->pips[1]->color.WithAlpha(1), palette->optionPipOffColor.WithAlpha(1));
  // The same row is reused with its first pip lit, so this also shows that the earlier count is
  // wiped.
  pips->ShowWithPips(member->definition, {"Pips", "None is lit."}, false);
  EXPECT_EQ(pips->pips[0]->color.WithAlpha(1), palette->optionPipOffColor.WithAlpha(1));
}

TEST_F(SparePanels, TheActionButtonNamesTheDieAndIsDarkAndSilentWithoutOne) {
  const Ref<Die> member = Join("DieKind005");
  const Ref<ActionButtonPanel> action = BuildActionButton(Canvas::CreateOnScreen("Action"));
  int clicks = 0;
  action->onClick = {action, [&clicks] { ++clicks; }};

  action->Show(false, member);
  EXPECT_EQ(action->label->text->GetText(),
            UiTextTable::Get(ActionButtonPanel::kDieActionKey)->text + " " + member->definition->title);
  EXPECT_TRUE(action->glow->GetGameObject()->ActiveSelf());
  // Disabling darkens the button without forgetting its die; enabling it again restores the white
  // background.
  action->SetEnabled(false);
  EXPECT_FALSE(action->glow->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(action->label->text->IsEnabled());
  action->SetEnabled(true);
  EXPECT_EQ(action->background->color, Color::kWhite);

  // A null die is a valid argument and gives the dark look: no label, no fill and a tinted
  // background.
  action->Show(false, nullptr);
  EXPECT_FALSE(action->label->text->IsEnabled());
  EXPECT_FALSE(action->fill->IsEnabled());
  EXPECT_NE(action->background->color, Color::kWhite);

  // The flag is set by hand while no die is shown, so these clicks answer to interactable: false
  // blocks both the callback and the sound, true lets both through once.
  action->interactable = false;
  action->Click();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Heard(sounds::kClick), 0);
  action->interactable = true;
  action->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Heard(sounds::kClick), 1);
}

}  // namespace
}  // namespace pebblor
