/*
 * Builds modifiers from their table definitions, some of them passed through a save record, and
 * applies them in the fight of the base fixture. Every test goes through Apply, which settles the
 * fight before anything more is checked, and the two loops over all kinds start the fight afresh
 * after each kind.
 */
#include "runlogic/rules/modifier.h"
#include "item_fight.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

class ModifierFight : public ItemFight {
 protected:
  static Ref<Modifier> Make(std::string_view key) { return ModifierFactory::Create(ModifierTable::Get(key)); }
  // The new modifier starts from the same definition, so a value that the record fails to carry
  // shows up as the table's own.
  static Ref<Modifier> Reloaded(Ref<Modifier> saved) {
    const Ref<Modifier> loaded = Make(saved->definition->key);
    loaded->LoadSaveRecord(saved->ToSaveRecord());
    return loaded;
  }
  void Apply(Ref<Modifier> modifier) {
    modifier->Apply(nullptr);
    Settle();
  }
};

TEST_F(ModifierFight, EveryKindAppliesAfterASave) {
  for (const std::string& key : ModifierFactory::Kinds().Keys()) {
    scene::First(*this);
    const Ref<Modifier> modifier = Reloaded(Make(key));
    // A brace left in the text is a placeholder that was not filled in.
    EXPECT_THAT(modifier->Description(), testing::Not(testing::HasSubstr("{"))) << key;
    Apply(modifier);
    StartEncounter();
  }
}

TEST_F(ModifierFight, EveryKindPlaysTwoTurnsAfterItIsApplied) {
  for (const std::string& key : ModifierFactory::Kinds().Keys()) {
    SCOPED_TRACE(key);
    const Ref<Modifier> modifier = Make(key);
    Apply(modifier);
    for (int turn = 0; turn < 2; ++turn) {
      Play(ember, 1);
      Play(dew, 5);
      modifier->OnTrigger(nullptr);
      Settle();
      EndTurn();
    }
    Reset();
  }
}

TEST_F(ModifierFight, RainThatHasGrownFallsInFullAfterASave) {
  const Ref<Modifier> rain = Make("GrowingEffect");
  rain->Grow();
  rain->Grow();
  Apply(Reloaded(rain));
  // One drop to begin with and two growths make three.
  EXPECT_EQ(std::ranges::count(ItemMap(), 'D'), 3);

  Apply(Make("GrowingEffect"));
  EXPECT_EQ(ItemCount(), 4) << "the table's row is as it was";
}

TEST_F(ModifierFight, TheFirstFourDiceComeBackAndTheRestAreThrown) {
  // Two dice join the fixture's three, so that there is a fifth beyond the four that come back.
  DieShowing("PlainSpark");
  const Ref<Die> fifth = DieShowing("PlainSpark");
  scene::Second(*this);
  Apply(Reloaded(Make("PartyDice")));
  EXPECT_FALSE(ember->cell || dew->cell || moss->cell);
  EXPECT_TRUE(fifth->cell);
}

}  // namespace
}  // namespace pebblor
