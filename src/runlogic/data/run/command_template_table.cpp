/*
 * Loads the command kinds and the command templates, and tests whether a template's condition
 * holds in the current run. Both loaders turn a kind's name into a CommandType through
 * RunScriptTable. A template's parameters are tagged values inside one text, taken apart once at
 * loading, while its condition stays as text and is parsed anew at each test against the live
 * inventories.
 */
#include "runlogic/data/run/command_template_table.h"

#include "engine/core/ref.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/rules/condition_evaluator.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/gear_inventory.h"

namespace pebblor {

namespace {

constexpr std::string_view kVariantKey = "variant";
/// Turns a template of Kind17 into one of Kind18.
constexpr std::string_view kSecondVariant = "second";

constexpr std::string_view kSubjectKey = "subject";
constexpr std::string_view kReferenceKey = "against";
constexpr std::string_view kNumberKey = "number";
constexpr std::string_view kPartyDice = "dice";
constexpr std::string_view kSeenGear = "seenGear";

void ReadParameters(const std::string& text, CommandTemplate& content) {
  // This reads the type already set on the template, so the caller must parse the kind first. The
  // variant tag matters for Kind17 alone; a template of another kind keeps its type whatever the
  // tag says.
  if (content.type == CommandType::Kind17 &&
      GameUtils::GetTaggedValue<std::string>(text, kVariantKey) == kSecondVariant) {
    content.type = CommandType::Kind18;
  }
  content.target = GameUtils::GetTaggedValue<std::string>(text, EffectParam::kId);
  content.listA = GameUtils::GetTaggedList<std::string>(text, "listA");
  content.listB = GameUtils::GetTaggedList<std::string>(text, "listB");
  content.listC = GameUtils::GetTaggedList<std::string>(text, "listC");
  content.listD = GameUtils::GetTaggedList<std::string>(text, "listD");
  content.amount = GameUtils::GetTaggedValue<int>(text, EffectParam::kAmount);
}

int ReferenceCount(const std::string& text) {
  const auto reference = GameUtils::GetTaggedValue<std::string>(text, kReferenceKey);
  // A named reference takes precedence, and the plain number is used only without one. A name
  // other than "seenGear" counts as 0.
  if (reference.empty()) return GameUtils::GetTaggedValue<int>(text, kNumberKey);
  return reference == kSeenGear ? GearInventory::Instance()->seenRows.Count() : 0;
}

}  // namespace

RowMap<CommandKindInfo> CommandTemplateTable::kinds;
RowMap<CommandTemplate> CommandTemplateTable::templates;

Ref<CommandTemplate> CommandTemplate::CreateBlank() { return New<CommandTemplate>(); }

bool CommandTemplate::IsConditionMet() const {
  // A template without a condition text can be used at any time.
  if (text.empty()) return true;
  const bool countsDice = GameUtils::GetTaggedValue<std::string>(text, kSubjectKey) == kPartyDice;
  // Only the dice of the party can be counted; any other subject is 0. With four dice in the
  // party, subject "dice", operator "greater" and number 3, the test is 4 > 3 and holds.
  const int subject = countsDice ? DiceInventory::Instance()->party.Count() : 0;
  const int reference = ReferenceCount(text);
  const auto operation = GameUtils::GetTaggedValue<std::string>(text, ConditionEvaluator::kOperatorKey);
  if (operation == ConditionEvaluator::kGreater) return subject > reference;
  if (operation == ConditionEvaluator::kLess) return subject < reference;
  // An operator that is absent or not one of these three makes the condition fail, and that
  // includes "differs", which ConditionEvaluator does accept.
  return operation == ConditionEvaluator::kEquals && subject == reference;
}

void CommandTemplateTable::LoadKinds() {
  TableFile::Localized("command_kinds", UiTextTable::kTextsName).FillQuietly(kinds, [](const Record& record) {
    const auto kind = New<CommandKindInfo>();
    kind->id = record.Id();
    // The id of the row is itself the name of the command type, so renaming an id in the table
    // changes what is parsed here.
    kind->type = record.Parsed(kind->id, RunScriptTable::ParseCommandType);
    kind->title = record.LocalTitle(Segments::First);
    return kind;
  });
}

void CommandTemplateTable::LoadTemplates() {
  TableFile("command_templates").FillQuietly(templates, [](const Record& record) {
    const auto content = New<CommandTemplate>();
    content->id = record.Id();
    content->kindId = record.FirstId(column::kKind);
    // The type must be set before ReadParameters, which may turn Kind17 into Kind18. The kindId is
    // not changed along with it and keeps the kind written in the row.
    content->type = record.Parsed(content->kindId, RunScriptTable::ParseCommandType);
    content->text = record.OptionalText(column::kText);
    ReadParameters(record.OptionalText(column::kParams), *content);
    return content;
  });
}

Ref<CommandKindInfo> CommandTemplateTable::GetKindInfo(CommandType type) {
  // If several rows parse to the same type, the first of them is returned.
  return kinds.FirstWith(&CommandKindInfo::type, type);
}

Ref<CommandTemplate> CommandTemplateTable::GetTemplate(std::string_view id) { return templates.Find(id); }

}  // namespace pebblor
