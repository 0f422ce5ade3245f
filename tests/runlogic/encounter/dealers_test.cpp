#include <regex>

#include "engine/graphics/camera.h"
#include "engine/scene/prefab.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/encounter/dealers/dealer_keys.h"
#include "runlogic/encounter/dealers/dealer_kinds.h"
#include "runlogic/encounter/pointer_follower.h"
#include "runlogic/framework/assets/asset_library.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/presentation/dialogue/dialogue_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/presentation/props/countdown_prop.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/run_manager.h"
#include "scenes/run/dialogue_panels.h"
#include "scenes/run/side_figure.h"
#include "scenes/world/stage_set.h"
#include "support/fight.h"
#include "support/user_input.h"

namespace pebblor {
namespace {

class Dealers : public Fight {
 protected:
  /// Brings the dealer on with one deal, takes that deal, and tells how often the run was let go on.
  int Visit(std::string_view key, const List<EffectCode>& effects) {
    const auto deal = New<CharacterDeal>();
    for (EffectCode code : effects) {
      deal->effects.Add(New<CharacterDealEffect>());
      deal->effects.Last()->code = code;
      deal->effects.Last()->parameters = "amount:5";
    }
    const auto offer = New<CharacterOffer>();
    offer->flag = true;
    offer->deals = {deal};

    const auto run = RunManager::Instance();
    const auto dealer = Instantiate<DialogueCharacter>(AssetLibrary::Instance()->GetPrefab25(key));
    int advances = 0;
    const auto counting = run->hubRequested.Add(Unowned([&advances](Ref<Command>) { ++advances; }));
    const auto choosing =
        run->characterLineRequested.Add(Unowned([=](Ref<CharacterRequest>) { dealer->ShowDeal(deal); }));
    dealer->Setup(offer);
    EXPECT_TRUE(RunUntil([dealer] { return !dealer; }, 10)) << key << " never left";
    RunSeconds(1);
    run->hubRequested.Remove(counting);
    run->characterLineRequested.Remove(choosing);
    return advances;
  }

  /// A dealer of the given key whose offer is in place, as the screen leaves it before the player chooses.
  static Ref<DialogueCharacter> BringOn(std::string_view key) {
    const auto dealer = Instantiate<DialogueCharacter>(AssetLibrary::Instance()->GetPrefab25(key));
    dealer->data = New<CharacterOffer>();
    dealer->data->flag = true;
    return dealer;
  }

  static Ref<CharacterDeal> DealOf(EffectCode code, int value) {
    const auto deal = New<CharacterDeal>();
    deal->effects.Add(New<CharacterDealEffect>());
    deal->effects.Last()->code = code;
    deal->effects.Last()->rolledValue = value;
    return deal;
  }
};

TEST_F(Dealers, EachGreetsDealsAndLetsTheRunGoOnOnce) {
  using namespace dealer_keys;
  BuildDialogue();
  int coins = kCoins;
  for (std::string_view key :
       {kPedlar, kDuellist, kJuggler, kFireflies, kEcho, kSmith, kStargazer, kGuardian, kDefault}) {
    EXPECT_EQ(Visit(key, {EffectCode::AddCoins}), 1) << key;
    EXPECT_EQ(Coins(), coins += 5) << key;
  }
}

// The Juggler greeted a profile that had never met him with "Back again?": that greeting waits for a second meeting.
TEST_F(Dealers, TheJugglerSaysBackAgainOnlyToAProfileThatHasMetHim) {
  BuildDialogue();
  const Ref<CharacterOffer> offer = CharacterTable::offers.Find("juggler-high-stakes");
  ASSERT_TRUE(offer);
  const auto greeting = [offer] {
    std::string heard;
    const auto listening = DialogueManager::Instance()->speakerPage.Add(
        Unowned([&heard](Ref<SpeechPage> page) { heard += page->Text(); }));
    const auto dealer = Instantiate<DialogueCharacter>(AssetLibrary::Instance()->GetPrefab25(dealer_keys::kJuggler));
    const auto passing = RunManager::Instance()->characterLineRequested.Add(
        Unowned([dealer](Ref<CharacterRequest>) { dealer->ShowDeal(New<CharacterDeal>()); }));
    dealer->Setup(offer);
    // The player reads each page on.
    const auto readOn = [dealer] {
      if (DialogueManager::Instance()->IsBusy()) PressKey(Key::Space);
      return !dealer;
    };
    EXPECT_TRUE(RunUntil(readOn, 10)) << "the Juggler never left";
    DialogueManager::Instance()->speakerPage.Remove(listening);
    RunManager::Instance()->characterLineRequested.Remove(passing);
    return heard;
  };
  const std::string first = greeting();
  EXPECT_THAT(first, testing::Not(testing::HasSubstr("Back again"))) << first;
  EXPECT_THAT(first, testing::HasSubstr("worth keeping")) << first;
  const std::string second = greeting();
  EXPECT_THAT(second, testing::HasSubstr("Back again")) << second;
}

TEST_F(Dealers, SneakingPastTheGuardianDoesNotStallTheRun) {
  BuildDialogue();
  const Ref<RunRandom> streams = RunManager::Instance()->random;
  while (New<RunRandom>(streams)->Value(RunStream::Choices) >= 0.5) streams->Next(RunStream::Choices);
  EXPECT_EQ(Visit(dealer_keys::kGuardian, {EffectCode::Reserved130}), 1);
}

TEST_F(Dealers, TheCupGameAsksForRicherGearOnlyAboveAHundredPoints) {
  BuildDialogue();
  List<bool> requests;
  const auto listening =
      RunManager::Instance()->gearOfferRequested.Add(Unowned([&requests](bool rich) { requests.Add(rich); }));
  for (const int stake : {100, 101}) {
    const auto dealer = BringOn(dealer_keys::kJuggler);
    dealer->ApplyDeal(DealOf(EffectCode::RemoveMetaPoints, stake));
    RunSeconds(2);
    EXPECT_TRUE(dealer) << "the cup game waits for its gear at " << stake;
    Destroy(dealer->GetGameObject());
  }
  RunManager::Instance()->gearOfferRequested.Remove(listening);
  EXPECT_THAT(requests, testing::ElementsAre(false, true));
}

TEST_F(Dealers, TheEchoVanishesWithTheFightAndLeavesTheRunToIt) {
  BuildDialogue();
  const auto run = RunManager::Instance();
  int advances = 0;
  const auto counting = run->hubRequested.Add(Unowned([&advances](Ref<Command>) { ++advances; }));
  const auto dealer = BringOn(dealer_keys::kEcho);
  encounter->encounterFinished.Raise(nullptr);
  RunFrames(2);
  EXPECT_FALSE(dealer);
  EXPECT_EQ(advances, 0);
  run->hubRequested.Remove(counting);
}

TEST_F(Dealers, EveryDealThatNamesADieBringsItIntoTheParty) {
  int dice = 0;
  for (const auto& deal : CharacterTable::deals.Rows()) {
    if (!deal->HasEffect(EffectCode::AddDieByName)) continue;
    Restart();
    const Ref<DieDefinition> named = DieCatalogue::GetByName(
        GameUtils::GetTaggedValue<std::string>(deal->effects.Last()->parameters, EffectParam::kId));
    ASSERT_TRUE(named) << deal->id << " names a die that the catalogue lacks";
    ASSERT_TRUE(deal->IsConditionMet()) << deal->id;
    deal->ApplyEffects(nullptr);
    EXPECT_TRUE(DiceInventory::Instance()->OwnsDefinition(named)) << deal->id;
    EXPECT_LT(Coins(), kCoins) << deal->id << " is paid for";
    ++dice;
  }
  EXPECT_GT(dice, 0);
}

/// The coins and the upgrade points that a deal's words say it takes and gives, to a party with room or to a full one.
struct DealPromise {
  int coins = 0;
  int points = 0;
};

DealPromise PromiseOf(const std::string& text, bool fullParty) {
  const auto sum = [&text](const std::string& pattern, int sign) {
    int total = 0;
    const std::regex amount(pattern);
    for (auto at = std::sregex_iterator(text.begin(), text.end(), amount); at != std::sregex_iterator(); ++at) {
      total += sign * std::stoi((*at)[1]);
    }
    return total;
  };
  DealPromise promise;
  promise.coins = sum(R"(Pay (\d+) <icon=coin>)", -1) + sum(R"(Gain (\d+) <icon=coin>)", 1);
  if (fullParty) promise.coins += sum(R"(A full party gets (?:the )?(\d+) <icon=coin> back)", 1);
  promise.points = sum(R"((\d+) <icon=upgrade>)", 1);
  return promise;
}

// Every deal takes and gives the coins and the upgrade points that its words name, no more and no fewer, for a party
// with room and for a full one: a die that a full party turns away pays coins back, and its deal says how many, so
// that the guided run's Pedlar, who meets a full party, tells the truth of what hiring costs.
TEST_F(Dealers, EveryDealTakesAndGivesWhatItsWordsSayToAPartyWithRoomAndToAFullOne) {
  int priced = 0;
  for (const bool full : {false, true}) {
    for (const auto& deal : CharacterTable::deals.Rows()) {
      const DealPromise promise = PromiseOf(deal->text, full);
      if (promise.coins == 0 && promise.points == 0 && !deal->HasEffect(EffectCode::AddDieByName)) continue;
      SCOPED_TRACE(fmt::format("{}{}: {}", deal->id, full ? " to a full party" : "", deal->text));
      Restart();
      const auto dice = DiceInventory::Instance();
      while (full && dice->party.Count() < dice->capacity) DieShowing("PlainEmber");
      ASSERT_TRUE(deal->IsConditionMet());
      const int coins = Coins();
      const int points = RunManager::Instance()->upgradePoints;
      const int members = dice->party.Count();
      deal->ApplyEffects(nullptr);
      RunSeconds(1);
      EXPECT_EQ(Coins() - coins, promise.coins);
      EXPECT_EQ(RunManager::Instance()->upgradePoints - points, promise.points);
      if (full) EXPECT_EQ(dice->party.Count(), members) << "a full party took a die";
      ++priced;
    }
  }
  EXPECT_GT(priced, 10);
}

// A party that has the die already would pay for nothing, as the die is turned away without coins: such a deal is not
// on offer to it.
TEST_F(Dealers, ADealForADieThatThePartyHasIsNotOnOffer) {
  int hires = 0;
  for (const auto& deal : CharacterTable::deals.Rows()) {
    if (!deal->HasEffect(EffectCode::AddDieByName)) continue;
    Restart();
    ASSERT_TRUE(deal->IsConditionMet()) << deal->id;
    deal->ApplyEffects(nullptr);
    EXPECT_FALSE(deal->IsConditionMet()) << deal->id;
    ++hires;
  }
  EXPECT_GT(hires, 0);
}

TEST_F(Dealers, TheGuardiansMildChallengeEndsWhenThePartyHasNoDieToStrike) {
  BuildDialogue();
  GameObject::Create(std::string(DealerKind8::kCountdownAnchor));
  const auto guardian = BringOn(dealer_keys::kGuardian).As<DealerKind8>();
  guardian->ApplyDeal(DealOf(EffectCode::Reserved131, 0));
  RunSeconds(5);
  DiceInventory::Instance()->party.Clear();
  RunSeconds(70);
  EXPECT_TRUE(guardian->applied);
  EXPECT_TRUE(guardian->ended);
}

TEST_F(Dealers, ARunLostToTheGuardiansChallengeStopsItsClock) {
  BuildDialogue();
  GameObject::Create(std::string(DealerKind8::kCountdownAnchor));
  const auto guardian = BringOn(dealer_keys::kGuardian).As<DealerKind8>();
  guardian->ApplyDeal(DealOf(EffectCode::Reserved131, 0));
  RunSeconds(5);
  ASSERT_TRUE(guardian->countdown) << "the challenge never began";
  const Ref<CountdownProp> countdown = guardian->countdown;
  RunManager::Instance()->isActive = true;
  RunManager::Instance()->SpendCoins(kCoins + 1);
  // Long past the clock's minute: a strike now would end a fight that is gone, and reopen the guardian.
  RunSeconds(70);
  EXPECT_FALSE(guardian->applied) << "the dice were struck after the run";
  EXPECT_FALSE(guardian);
  EXPECT_FALSE(countdown);
}

TEST(SideFigure, DeliversARequestWhateverItIsDoing) {
  const Ref<PointerFollowerPair> figure = BuildSideFigure(BuildCamera());
  for (int step = 0; step < 16; ++step) {
    bool delivered = false;
    figure->SetAnimationEndCallback(Unowned([&delivered] { delivered = true; }));
    figure->SetFirstFlag(step % 4 < 2);
    figure->SetSecondFlag(step % 3 == 0);
    ASSERT_TRUE(RunUntil([&delivered] { return delivered; }, 1)) << "at step " << step;
    RunFrames(step * 2);
  }
}

}  // namespace
}  // namespace pebblor
