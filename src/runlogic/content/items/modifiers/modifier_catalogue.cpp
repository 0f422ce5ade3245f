#include "engine/core/text.h"
#include "runlogic/actions/commands/command_outcome.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/board/die/die.h"
#include "runlogic/content/items/item_helpers.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/rules/modifier.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/save/save_record.h"

namespace pebblor {
namespace {

/// What descriptions leave open.
constexpr std::string_view kCountToken = "{count}";
constexpr std::string_view kDieToken = "{die}";

std::string Parameter(std::string_view key, const Json& value) { return fmt::format("{}:{}", key, value.Dump()); }

/// A modifier whose row is just as it stands in the table.
class StaticModifier final : public Modifier {
 public:
  using Modifier::Modifier;
};

/// A modifier with a value of its own. It works on a private copy of its row, in which the entries of one effect code
/// carry that value.
class PersonalModifier : public Modifier {
 public:
  PersonalModifier(Ref<ModifierDefinition> row, EffectCode code) : Modifier(row), code(code) {}

  std::string DescriptionAlt() override { return Description(); }

 protected:
  virtual std::string Parameters() const = 0;

  void Rebuild() {
    definition = ModifierDefinition::CopyFrom(definition, definition->description);
    definition->effects = definition->effects.Map([this](Ref<EffectEntry> entry) {
      return entry->code == code ? EffectEntry::CopyFrom(entry, Parameters()) : entry;
    });
  }
  Ref<SaveRecord> RecordWith(std::string_view key, std::string value) {
    const Ref<SaveRecord> record = Modifier::ToSaveRecord();
    record->entries.Add(key, std::move(value));
    return record;
  }

 private:
  EffectCode code;
};

/// Scatters Dew: one at first, and one more each time it grows.
class GrowingEffectModifier final : public PersonalModifier {
 public:
  explicit GrowingEffectModifier(Ref<ModifierDefinition> row) : PersonalModifier(row, EffectCode::EffectsOverCells) {}

  void Init() override { SetCount(1); }
  void Grow() override { SetCount(count + 1); }
  void OnTrigger(Ref<Object> context) override { Apply(context); }
  std::string Description() override { return Replace(definition->description, kCountToken, std::to_string(count)); }

  Ref<SaveRecord> ToSaveRecord() override { return RecordWith(kCountKey, std::to_string(count)); }
  // Loading rebuilds too, so that a restored modifier scatters as many as it says, not only one.
  void LoadSaveRecord(Ref<SaveRecord> record) override {
    if (const Json* saved = record->entries.Find(kCountKey)) SetCount(saved->AsInt());
  }

 private:
  static constexpr std::string_view kCountKey = "count";

  void SetCount(int value) {
    count = value;
    Rebuild();
  }
  std::string Parameters() const override {
    return Parameter(EffectParam::kKinds, Json::Array({std::string(StatusKindName(StatusKind::Dew))})) + "," +
           Parameter(EffectParam::kCounts, Json::Array({count}));
  }

  int count = 1;
};

/// A modifier that is about one die of the party.
class OneDieModifier : public PersonalModifier {
 public:
  using PersonalModifier::PersonalModifier;

  std::string Description() override { return Replace(definition->description, kDieToken, NameDice({die})); }

  Ref<SaveRecord> ToSaveRecord() override { return RecordWith(kDieKey, DieName()); }
  void LoadSaveRecord(Ref<SaveRecord> record) override {
    const Json* name = record->entries.Find(kDieKey);
    if (!name) return Rebuild();
    if (DieCatalogue::GetByName(name->AsText()))
      Choose(DiceInventory::Instance()->FindByDefinitionName(name->AsText()));
  }

 protected:
  void Choose(Ref<Die> chosen) {
    die = chosen;
    Rebuild();
  }
  std::string DieName() const { return die ? die->Key() : kNobody; }

 private:
  static constexpr std::string_view kDieKey = "die";
  static constexpr const char* kNobody = "Nobody";

  Ref<Die> die;
};

/// Rolls again the die that the current step of the run has brought.
class CommandDieModifier final : public OneDieModifier {
 public:
  explicit CommandDieModifier(Ref<ModifierDefinition> row) : OneDieModifier(row, EffectCode::RerollDiceNamed) {}

  void Init() override {
    const Ref<CommandOutcome> outcome = CommandQueue::CurrentOutcome();
    const bool recruited = outcome && outcome->HasDieAddedFlagged();
    Choose(recruited ? DiceInventory::Instance()->FindByDefinitionName(outcome->FirstDieAddedFlagged()) : nullptr);
  }

 private:
  std::string Parameters() const override { return Parameter(EffectParam::kId, DieName()); }
};

/// Brings one random die of the party back, and throws the others that are still in the lineup.
class RandomDieModifier final : public OneDieModifier {
 public:
  explicit RandomDieModifier(Ref<ModifierDefinition> row) : OneDieModifier(row, EffectCode::ValueOrRollByNames) {}

  void Init() override { Choose(DiceInventory::Instance()->PickRandomDie()); }

 private:
  /// The effect reads a list, even of one.
  std::string Parameters() const override { return Parameter(EffectParam::kId, Json::Array({DieName()})); }
};

/// The same for the party's first four dice.
class PartyDiceModifier final : public PersonalModifier {
 public:
  explicit PartyDiceModifier(Ref<ModifierDefinition> row) : PersonalModifier(row, EffectCode::ValueOrRollByNames) {}

  void Init() override { Choose(DiceInventory::Instance()->party); }
  std::string Description() override { return Replace(definition->description, kDieToken, NameDice(dice)); }

  Ref<SaveRecord> ToSaveRecord() override { return RecordWith(kDiceKey, Names().Dump()); }
  void LoadSaveRecord(Ref<SaveRecord> record) override {
    const Json* saved = record->entries.Find(kDiceKey);
    const Json names = saved ? Json::Parse(saved->AsText()) : Json::Array();
    List<Ref<Die>> found;
    for (const Json& name : names.Items()) found.Add(DiceInventory::Instance()->FindByDefinitionName(name.AsText()));
    Choose(found);
  }

 private:
  static constexpr std::string_view kDiceKey = "dice";
  static constexpr int kMostDice = 4;

  void Choose(const List<Ref<Die>>& candidates) {
    dice = candidates.Where([](Ref<Die> die) { return bool(die); }).Slice(0, kMostDice);
    Rebuild();
  }
  Json Names() const {
    Json names = Json::Array();
    for (Ref<Die> die : dice) {
      if (die) names.Add(die->Key());
    }
    return names;
  }
  std::string Parameters() const override { return Parameter(EffectParam::kId, Names()); }

  List<Ref<Die>> dice;
};

}  // namespace

void AddModifierKinds(ModifierKindTable& table) {
  table.Add<StaticModifier>("Static");
  table.Add<GrowingEffectModifier>("GrowingEffect");
  table.Add<CommandDieModifier>("CommandDie");
  table.Add<RandomDieModifier>("RandomDie");
  table.Add<PartyDiceModifier>("PartyDice");
}

}  // namespace pebblor
