/*
 * Reads the levels, steps and links of four numbered tracks and answers where a run goes next. The
 * files of a track build on one another: levels look up encounters, steps look up levels, and
 * links look up steps, so they are loaded in that order. Rules and conditions are kept as JSON and
 * evaluated against the run each time they are asked, so the answers can change as the run goes
 * on.
 */
#include "runlogic/data/encounters/path_tables.h"

#include <optional>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/rules/rule_utils.h"

namespace pebblor {

namespace {

// A rule is an object such as {"levels": [{"if": <condition>, "then": [1, 2]}]}.
constexpr std::string_view kLevelsRuleKey = "levels";
constexpr std::string_view kRedirectsRuleKey = column::kTitle;
constexpr std::string_view kRuleConditionKey = "if";
constexpr std::string_view kRuleValueKey = "then";

/// Where the files of the four tracks differ.
struct PathFormat {
  // The step's order is then parsed from its title instead of being read from the order column.
  bool orderInTitle = false;
  bool needsArea = false;  ///< The column must be there, but may be empty.
  // The level rule of a step and the open mark of a link are then read without first asking
  // whether the column exists.
  bool needsRuleAndOpen = false;
};

// One entry per track, found by the track's number less 1. Only the first needs the area, the
// second and third keep the order in the title, and the fourth has no special demands.
constexpr PathFormat kFormats[] = {
    {.needsArea = true}, {.orderInTitle = true}, {.orderInTitle = true, .needsRuleAndOpen = true}, {}};

// Sized by the formats, so that each track has its own rows and ids may repeat between tracks.
PathRows allRows[std::size(kFormats)];

// Number 2 with "steps" opens path2_steps.
TableFile OpenFile(int number, std::string_view rows) { return TableFile(fmt::format("path{}_{}", number, rows)); }

/// The value of the first entry whose condition holds. A condition may also be written as a text that holds one.
std::optional<Json> FirstValueThatHolds(const Json& rule, std::string_view listKey) {
  if (!HasContent(rule)) return std::nullopt;
  if (!rule.IsObject()) throw Error(fmt::format("The rule {} is not an object", rule.Dump()));
  // A rule without the list counts as no rule, just like an empty one, whereas a rule of the wrong
  // shape throws.
  if (!rule.Has(listKey)) return std::nullopt;
  for (const Json& entry : rule[listKey].Items()) {
    const Json& condition = entry[kRuleConditionKey];
    const Json& value = entry[kRuleValueKey];
    // Entries are checked only as they are reached, so an incomplete one behind an entry that
    // holds goes unnoticed until the earlier conditions fail.
    if (condition.IsNull() || value.IsNull()) throw Error(fmt::format("The rule {} is incomplete", entry.Dump()));
    if (HoldsInRun(condition.IsText() ? Json::Parse(condition.AsText()) : condition)) return value;
  }
  return std::nullopt;
}

Ref<PathLevel> ReadLevel(const Record& record) {
  const int number = record.Int(column::kNumber);
  return New<PathLevel>(number, record.Ids(column::kContents));
}

Ref<PathStep> ReadStep(const Record& record, PathFormat format, const PathRows& rows) {
  const auto step = New<PathStep>();
  step->id = record.Id();
  step->levels = record.StrictLinks(column::kContents, rows.levels);
  const std::string title = record.Title(Segments::All);
  step->order = format.orderInTitle ? ParseInt(title) : record.Int(column::kOrder);
  if (format.needsRuleAndOpen || record.Has(column::kLevelRule)) {
    step->levelRule = record.EmbeddedValue(column::kLevelRule);
  }
  step->openAtStart = record.Checked(column::kOpen);
  if (record.Has(column::kRedirectRule)) step->redirectRule = record.EmbeddedValue(column::kRedirectRule);
  // With needsArea the column is read in any case and an empty cell gives 0. The other tracks read
  // it only where it exists, and otherwise the step keeps its default.
  if (format.needsArea) {
    step->areaIndex = record.Int(column::kArea, 0);
  } else if (record.Has(column::kArea)) {
    step->areaIndex = record.Int(column::kArea);
  }
  return step;
}

Ref<PathLink> ReadLink(const Record& record, PathFormat format, const PathRows& rows) {
  const auto link = New<PathLink>();
  link->id = record.Id();
  // The condition of the choice is the whole "or". Where the format does not demand the column and
  // the file lacks it, the link is always open; otherwise the check mark decides.
  link->alwaysOpen = format.needsRuleAndOpen || record.Has(column::kOpen) ? record.Checked(column::kOpen) : true;
  // Both ends are looked up at once, so the steps must already be loaded.
  link->from = rows.steps.At(record.LastId(column::kFrom));
  link->to = rows.steps.At(record.LastId(column::kTo));
  link->condition = record.EmbeddedObject(column::kCondition);
  link->reveals = record.StrictLinks(column::kReveals, rows.steps);
  return link;
}

}  // namespace

// The ids are turned into encounters here, not when they are asked for, so the encounter table
// must be filled before any level is made.
PathLevel::PathLevel(int number, const List<std::string>& encounterIds, Json rules)
    : number(number),
      encounters(encounterIds.Map([](const std::string& id) { return EncounterTable::definitions.At(id); })),
      rules(std::move(rules)) {}

// Null both for the last encounter and for one that is not in the level: in a, b, c the one after
// a is b, and after c there is none. The search stops at the first match, so an encounter should
// be listed only once.
Ref<EncounterDefinition> PathLevel::NextEncounterAfter(Ref<EncounterDefinition> encounter) const {
  const int index = encounters.FindIndex([&](const auto& listed) { return listed->id == encounter->id; });
  return index >= 0 && encounters.HasIndex(index + 1) ? encounters[index + 1] : nullptr;
}

int PathLevel::NextLevel() const {
  const std::optional<Json> next = FirstValueThatHolds(rules, kLevelsRuleKey);
  // The value is read as one number here, while PickLevel reads a list under the same key. Without
  // an entry that holds, level 3 leads to level 4.
  return next ? next->AsInt() : number + 1;
}

Ref<PathLevel> PathStep::GetLevel(int number) const {
  return levels.Find([&](const auto& level) { return level->number == number; });
}

Ref<PathLevel> PathStep::PickRandomLevel() const { return PickOne(levels); }

Ref<PathLevel> PathStep::PickLevel() const {
  const std::optional<Json> numbers = FirstValueThatHolds(levelRule, kLevelsRuleKey);
  // The rule gives level numbers, not positions. For [1, 4] the draw is index 0 or 1, and so level
  // 1 or 4. The list must not be empty, and a number that the step lacks gives null.
  return numbers ? GetLevel((*numbers)[Random::Range(0, numbers->Count())].AsInt()) : PickRandomLevel();
}

int PathStep::ResolveRedirect() const {
  const std::optional<Json> target = FirstValueThatHolds(redirectRule, kRedirectsRuleKey);
  // 0 stands for no redirect, so a rule cannot use it as a target.
  return target ? target->AsInt() : 0;
}

bool PathLink::IsConditionMet() const { return HoldsInRun(condition); }

template <int Number>
PathRows& PathTable<Number>::Rows() {
  return allRows[Number - 1];
}

template <int Number>
void PathTable<Number>::LoadLevels() {
  OpenFile(Number, "levels").FillQuietly(Rows().levels, ReadLevel);
}

template <int Number>
void PathTable<Number>::LoadSteps() {
  // The levels of the same track must be loaded by now, because ReadStep links to them.
  OpenFile(Number, "steps").FillQuietly(Rows().steps, [](const Record& record) {
    return ReadStep(record, kFormats[Number - 1], Rows());
  });
}

template <int Number>
void PathTable<Number>::LoadLinks() {
  OpenFile(Number, "links").FillQuietly(Rows().links, [](const Record& record) {
    return ReadLink(record, kFormats[Number - 1], Rows());
  });
}

// The member templates are defined in this source file, so other files can link only against the
// tracks instantiated here. A further track would also need its own entry in kFormats, which sizes
// allRows.
template class PathTable<1>;
template class PathTable<2>;
template class PathTable<3>;
template class PathTable<4>;

}  // namespace pebblor
