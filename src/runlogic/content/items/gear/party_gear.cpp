#include "runlogic/board/board.h"
#include "runlogic/content/items/gear/gear_families.h"
#include "runlogic/content/items/gear/standard_gear.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_class.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

/// At a throw, scatters an Ember for each die of the party that carries gear.
class GearCountGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    const int equipped = DiceInventory::Instance()->party.CountIf([](Ref<Die> die) { return bool(die->gear); });
    if (equipped > 0) Deliver(nullptr, List<StatusKind>::Filled(equipped, Ember), step);
  }
};

/// At a throw, scatters a common item for each class among the party's dice on the board.
class ClassCountGear final : public StandardGear {
  bool AcceptsRoll(Ref<RollAction> roll) override { return IsPlacedThrow(roll); }
  void OnRoll(Ref<RollAction>, Ref<GameAction> step) override {
    List<DieClass> classes;
    for (Ref<Die> die : DiceInventory::Instance()->party) {
      if (die->cell && die->kind != DieClass::None) classes.AddUnique(die->kind);
    }
    if (!classes.IsEmpty()) Deliver(nullptr, List<StatusKind>::Filled(classes.Count(), None), step);
  }
};

/// A Geode die drops Sparks when it and the gear's die are thrown next to each other, whichever comes second.
class ClassFiveVolleyGear final : public StandardGear {
  static constexpr int kSparks = 3;

  bool MatchesRollGroup(Ref<RollGroupAction> group) override {
    return IsOwn(group) ? IsPlaced() : IsNeighbour(group->targetCell);
  }
  FloatCoroutine PostReact(Ref<GameAction> action) override {
    const Ref<RollGroupAction> group = action.As<RollGroupAction>();
    const List<Ref<Die>> met = IsOwn(group) ? Board::DiceOn(owner->cell->groupCells) : List<Ref<Die>>{group->die};
    for (Ref<Die> die : met) {
      if (!die || !die->cell || die->kind != DieClass::Geode) continue;
      die->QueueEffects(die->cell, Spark, kSparks, group);
      PlayEffectSound();
    }
    co_return;
  }
};

/// Drops a Moss and a Dew for a first throw, but picks a rival in the party, whose throw next to its die seals it.
class PartnerGear final : public StandardGear {
  static constexpr std::string_view kPartnerKey = "gearPartner";

  void OnAttached(bool silent) override {
    if (silent) return;
    const List<Ref<Die>> drawn = DiceInventory::Instance()->DrawRandomDice(1, {owner->Key()});
    partner = drawn.IsEmpty() ? nullptr : drawn.First();
  }

  bool MatchesRoll(Ref<RollAction> roll) override {
    if (IsOwn(roll)) return roll->isThrow && roll->isFirstThrow;
    return partner && roll->sourceDie == partner && partner->IsActiveKind() && roll->isThrow &&
           IsNeighbour(roll->targetCell);
  }
  void OnRoll(Ref<RollAction> roll, Ref<GameAction> step) override {
    if (!IsOwn(roll)) {
      Say(gear_line::kSetback);
      owner->QueueDieCommand(step);
    } else if (IsPlaced()) {
      Deliver(owner->cell, {Moss, Dew}, step, gear_line::kPayout);
    }
  }

  std::string StatusText() override { return Status(NameDice({partner})); }
  void WriteSave(Ref<SaveRecord> record) override {
    if (partner) record->entries.Add(kPartnerKey, partner->Key());
  }
  void ReadSave(Ref<SaveRecord> record) override {
    const Json* name = record->entries.Find(kPartnerKey);
    const Ref<DieDefinition> row = name ? DieCatalogue::GetByName(name->AsText()) : nullptr;
    const Ref<DiceInventory> dice = DiceInventory::Instance();
    if (row && dice->OwnsDefinition(row)) partner = dice->FindByDefinitionName(row->name);
  }

  Ref<Die> partner;
};

/// Takes its die's upgrade for good, and a Geode's class for as long as it is worn.
class PlainClassGear final : public Gear {
  void OnAttached(bool) override {
    if (owner->kind == DieClass::Geode) owner->SetKind(DieClass::None);
    if (owner->level > 0) owner->ApplyUpgrade(0);
  }
  void OnRemoving() override {
    if (owner) owner->SetKind(owner->definition->dieClass);
  }
};

/// Keeps the dice of one random class out of the offers for as long as it is worn.
class ClassBanGear final : public StandardGear {
  static constexpr std::string_view kClassKey = "gearClass";
  static constexpr const char* kKeywordPrefix = "Class";

  void OnAttached(bool silent) override {
    if (!silent) Ban(GameUtils::RandomEnumValue<DieClass>(1, 0));
  }
  void OnRemoving() override { DiceInventory::Instance()->excludedOfferClass = DieClass::None; }
  void Ban(DieClass dieClass) {
    bannedClass = dieClass;
    DiceInventory::Instance()->excludedOfferClass = dieClass;
  }

  Ref<KeywordDefinition> Keyword() const { return KeywordTable::Get(kKeywordPrefix + EnumName(bannedClass)); }
  List<Ref<KeywordDefinition>> GetKeywords() override {
    if (const Ref<KeywordDefinition> keyword = Keyword()) return {keyword};
    return {};
  }
  std::string StatusText() override {
    if (bannedClass == DieClass::None) return {};
    const Ref<KeywordDefinition> keyword = Keyword();
    return Status(keyword ? GameUtils::ReplaceTextTokensAlt(keyword->rawName) : EnumName(bannedClass));
  }

  void WriteSave(Ref<SaveRecord> record) override { record->entries.Add(kClassKey, EnumName(bannedClass)); }
  void ReadSave(Ref<SaveRecord> record) override {
    if (const Json* name = record->entries.Find(kClassKey)) Ban(DieCatalogue::ParseDieClass(name->AsText()));
  }

  DieClass bannedClass = DieClass::None;
};

}  // namespace

void AddPartyGear(GearKindTable& table) {
  table.Add<GearCountGear>("GearCount");
  table.Add<ClassCountGear>("ClassCount");
  table.Add<ClassFiveVolleyGear>("ClassFiveVolley");
  table.Add<PartnerGear>("Partner");
  table.Add<PlainClassGear>("PlainClass");
  table.Add<ClassBanGear>("ClassBan");
}

}  // namespace pebblor
