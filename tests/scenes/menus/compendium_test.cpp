#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/save/sections/die_records.h"
#include "runlogic/save/sections/die_statistics.h"
#include "runlogic/save/sections/item_records.h"
#include "runlogic/ui/framework/hud_navigator.h"
#include "runlogic/ui/framework/widgets/scrolling_list.h"
#include "runlogic/ui/screens/compendium/compendium_menu.h"
#include "runlogic/ui/screens/compendium/dice_tab.h"
#include "runlogic/ui/screens/compendium/die_detail.h"
#include "runlogic/ui/screens/compendium/event_tab.h"
#include "runlogic/ui/screens/compendium/gear_tab.h"
#include "runlogic/ui/screens/compendium/index_tab.h"
#include "runlogic/ui/screens/compendium/keyword_tab.h"
#include "runlogic/ui/screens/compendium/milestone_tab.h"
#include "runlogic/ui/screens/compendium/places_tab.h"
#include "runlogic/ui/screens/compendium/relic_tab.h"
#include "runlogic/ui/screens/compendium/unlock_tab.h"
#include "runlogic/ui/screens/title/main_menu.h"
#include "scenes/menus/menu_fixture.h"

namespace pebblor {
namespace {

using enum GamepadButton;

class Compendium : public Menus {
 protected:
  void SetUp() override {
    Menus::SetUp();
    OpenMenu();
    book = FindObjectOfType<CompendiumMenu>();
  }

  void Open() {
    book->Refresh();
    RunFrames(2);
  }

  static Ref<DieDefinition> Die(std::string_view id) { return DieCatalogue::definitions.At(id); }
  static Ref<CatalogueIconCell> ChosenDie(Ref<CompendiumDiceTab> tab) {
    return tab->CurrentCell().As<CatalogueIconCell>();
  }

  Ref<CompendiumMenu> book;
};

TEST_F(Compendium, FromTheMainMenuItOpensWithTimeRunningAndBackLeadsOutThroughTheIndex) {
  Click(Captioned("Compendium"));
  RunFrames(2);
  ASSERT_EQ(book->CurrentScreen(), book->indexTab);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(book->backdrop->ActiveSelf());

  Click(Captioned("Dice"));
  ASSERT_EQ(book->CurrentScreen(), book->diceTab);
  const auto chosen = ChosenDie(book->diceTab);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen, book->diceTab->sections.First()->cells.First());
  EXPECT_EQ(book->diceTab->detail->die, chosen->die);

  PressKey(Key::Escape);
  EXPECT_EQ(book->CurrentScreen(), book->indexTab);
  PressKey(Key::Escape);
  RunFrames(2);
  EXPECT_FALSE(book->root->ActiveSelf());
  EXPECT_TRUE(FindObjectOfType<MainMenu>()->GetGameObject()->ActiveSelf());
}

TEST_F(Compendium, EveryTabOpensByGamepadAlone) {
  PressGamepad(DpadDown);
  Open();
  // With a gamepad the index opens on its first button, and comes back to the one that was pressed.
  const List<Ref<UiScreen>> order{book->diceTab,  book->gearTab,   book->relicTab,     book->placesTab,
                                  book->eventTab, book->unlockTab, book->milestoneTab, book->keywordTab};
  for (int i = 0; i < order.Count(); ++i) {
    PressGamepad(South);
    EXPECT_EQ(book->CurrentScreen(), order[i]) << "tab " << i;
    PressGamepad(East);
    ASSERT_EQ(book->CurrentScreen(), book->indexTab);
    PressGamepad(DpadDown);
  }
  PressGamepad(South);
  EXPECT_FALSE(book->root->ActiveSelf());
}

TEST_F(Compendium, UpFromTheFirstIndexButtonWrapsToClose) {
  PressGamepad(DpadDown);
  Open();
  PressGamepad(DpadUp);
  PressGamepad(South);
  EXPECT_FALSE(book->root->ActiveSelf());
}

TEST_F(Compendium, InARunItStopsTimeUntilItCloses) {
  SceneTransition::Go({.sceneName = std::string(scene_names::kRun)});
  ASSERT_TRUE(Reaches(scene_names::kRun));
  Open();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(book->backdrop->ActiveSelf());
  book->Close();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Compendium, TheGearTabJumpsToTheDieThatWoreTheGearMost) {
  const auto gear = GearTable::definitions.Rows().First();
  const auto wearer = Die("coal");
  const auto statistics = Save()->dieStatistics;
  statistics->CountGearPairing(gear, wearer);
  statistics->CountGearPairing(gear, wearer);
  book->OpenAt({.die = nullptr, .gear = gear});
  RunFrames(2);
  ASSERT_EQ(book->CurrentScreen(), book->gearTab);
  ASSERT_EQ(book->gearTab->CurrentCell()->Row(), gear);
  ASSERT_TRUE(book->gearTab->detail->relatedDieCell->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(book->gearTab->detail->relatedDieCell->lockedOverlay->ActiveSelf());

  PressGamepad(North);
  RunFrames(2);
  ASSERT_EQ(book->CurrentScreen(), book->diceTab);
  EXPECT_EQ(ChosenDie(book->diceTab)->die, wearer);
}

TEST_F(Compendium, AGearWornOnlyOnceHasNoRelatedDie) {
  const auto gear = GearTable::definitions.Rows().First();
  Save()->dieStatistics->CountGearPairing(gear, Die("coal"));
  book->OpenAt({.gear = gear});
  RunFrames(2);
  EXPECT_FALSE(book->gearTab->detail->relatedDieCell->GetGameObject()->ActiveSelf());
  PressGamepad(North);
  EXPECT_EQ(book->CurrentScreen(), book->gearTab);
}

TEST_F(Compendium, TheGamepadCrossesSectionsAndLeavesTheSectionListBeforeTheTab) {
  Open();
  book->ShowTab(2);
  const auto tab = book->diceTab;
  const auto first = tab->sections[0];
  // Down from the last row of the first section, in its last column, into the second section.
  first->Group()->Select(first->Group()->IndexInLastRow(4));
  const int column = first->Group()->ColumnOfCurrent();
  PressGamepad(DpadDown);
  EXPECT_EQ(tab->CurrentGrid(), tab->sections[1]);
  EXPECT_EQ(tab->CurrentCell(), tab->sections[1]->cells[tab->sections[1]->Group()->ClampIndex(column)]);

  PressGamepad(RightShoulder);
  EXPECT_TRUE(tab->SectionFocus());
  PressGamepad(DpadRight);
  PressGamepad(South);
  EXPECT_FALSE(tab->SectionFocus());
  // The section list starts on the first section, so one step right is the second.
  EXPECT_EQ(tab->CurrentCell(), tab->sections[1]->cells.First());

  PressGamepad(RightShoulder);
  PressGamepad(East);
  EXPECT_FALSE(tab->SectionFocus());
  EXPECT_EQ(book->CurrentScreen(), tab);
  PressGamepad(East);
  EXPECT_EQ(book->CurrentScreen(), book->indexTab);
}

TEST_F(Compendium, TheStickScrollsTheSectionsAndIsLeftToOthers) {
  Open();
  book->ShowTab(2);
  const auto content = book->diceTab->content->GetRectTransform();
  const float before = content->AnchoredPosition().y;
  EXPECT_FALSE(book->diceTab->OnInput(InputActionId::PrimaryStick, {0, 0.5f}, true, 0));
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, before - 8);
  EXPECT_FALSE(book->diceTab->OnInput(InputActionId::PrimaryStick, {0, 0}, true, 0));
  EXPECT_FLOAT_EQ(content->AnchoredPosition().y, before - 8);
}

TEST_F(Compendium, ADieSeenButNotUnlockedSortsFirstYetStaysLocked) {
  const auto records = Save()->dieRecords;
  const auto flint = DieCatalogue::definitions.Rows().Where([&records](const Ref<DieDefinition>& die) {
    return die->dieClass == DieClass::Flint && !die->isSpecial && !records->IsUnlocked(die) && !records->IsSeen(die);
  });
  ASSERT_FALSE(flint.IsEmpty());
  const auto die = flint.Last();
  records->MarkSeen(die);
  Open();
  book->ShowTab(2);
  const auto section = book->diceTab->sections[0];
  const int index = section->cells.FindIndex([&die](const Ref<CatalogueCell>& cell) { return cell->Row() == die; });
  ASSERT_GE(index, 0);
  EXPECT_TRUE(section->cells[index]->lockedOverlay->ActiveSelf());
  for (int i = 0; i < index; ++i) {
    const auto earlier = section->cells[i].As<CatalogueIconCell>()->die;
    EXPECT_TRUE(records->IsUnlocked(earlier) || records->IsSeen(earlier));
  }

  book->diceTab->SelectByDie(die);
  const auto detail = book->diceTab->detail;
  EXPECT_TRUE(detail->lockedOverlay->ActiveSelf());
  EXPECT_EQ(detail->nameLabel->GetText(), "Not found yet");
}

}  // namespace
}  // namespace pebblor
