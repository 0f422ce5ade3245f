#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "engine/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/core/text.h"
#include "engine/graphics/material.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/actions/effect_code.h"
#include "runlogic/actions/effect_param.h"
#include "runlogic/board/die/die_factory.h"
#include "runlogic/data/config/config_asset.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/dice/die_trait_table.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/encounters/stage_table.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/format/columns.h"
#include "runlogic/data/format/record_id.h"
#include "runlogic/data/format/record_keys.h"
#include "runlogic/data/format/row_map.h"
#include "runlogic/data/format/table_audit.h"
#include "runlogic/data/format/table_file.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/rules/condition_evaluator.h"
#include "runlogic/data/rules/row_actions.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/command_type.h"
#include "runlogic/data/run/level_pool_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/table_fixture.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/encounter/dealers/dealer_kinds.h"
#include "runlogic/framework/assets/asset_kind.h"
#include "runlogic/framework/feature_flags.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/utilities/csv_reader.h"
#include "runlogic/framework/utilities/variable_names.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/rules/ability_factory.h"
#include "runlogic/rules/gear_factory.h"
#include "runlogic/rules/modifier_factory.h"
#include "runlogic/rules/overlays/cell_overlay_factory.h"
#include "runlogic/rules/relic_factory.h"
#include "runlogic/rules/statuses/status_effect_factory.h"
#include "runlogic/rules/statuses/status_keys.h"
#include "runlogic/run/content_keys.h"
#include "runlogic/run/content_picker.h"
#include "runlogic/run/inventories/dice_inventory.h"
#include "runlogic/run/inventories/item_keys.h"
#include "runlogic/run/inventories/relic_inventory.h"
#include "runlogic/run/run_keys.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/run_random.h"
#include "runlogic/run/unlocks/unlock_manager.h"
#include "runlogic/tutorial/tutorial_keys.h"
#include "runlogic/ui/screens/events/choice_row.h"

namespace pebblor {

namespace {

using testing::IsEmpty;
using Keys = List<std::string>;

class ShippedData : public testing::Test {
 protected:
  void SetUp() override { LoadTables(); }
};

/// Visits the text of every record's column of this name, in all tables.
template <class Visit>
void ForEachText(std::string_view columnName, Visit visit) {
  for (const std::string& path : Files::ListFiles(Files::AssetPath(TableFile::kFolder), ".json")) {
    const Json records = Json::Parse(Files::Read(path));
    if (!records.IsArray()) continue;
    for (const Json& record : records.Items()) {
      const Json& property = record[record_key::kProperties][columnName];
      const std::string text = JoinSegments(property[record_key::kRichText]);
      SCOPED_TRACE(Files::NameOf(path) + " " + record[kIdKey].AsText());
      if (!text.empty()) visit(text);
    }
  }
}

template <class Row>
Keys KeysOf(const RowMap<Row>& rows, std::string Row::* key) {
  return rows.Rows().Map([&](const Ref<Row>& row) { return (*row).*key; });
}

Keys Without(const Keys& keys, const Keys& others) {
  return keys.Where([&](const std::string& key) { return !others.Contains(key); });
}

void ExpectSameKeys(std::string_view family, const Keys& rows, const Keys& classes) {
  EXPECT_THAT(Without(rows, classes), IsEmpty()) << family << " rows without a class";
  EXPECT_THAT(Without(classes, rows), IsEmpty()) << family << " classes without a row";
}

void ExpectSoundCondition(const Json& condition) {
  using Evaluator = ConditionEvaluator;
  const Json& group = condition[condition.Has(Evaluator::kAnyKey) ? Evaluator::kAnyKey : Evaluator::kAllKey];
  for (const Json& element : group.Items()) ExpectSoundCondition(element);
  if (group.IsArray()) return;
  const Json& value = condition[Evaluator::kValueKey];
  EXPECT_TRUE(condition[Evaluator::kVariableKey].IsText() && (value.IsText() || value.IsNumber())) << condition.Dump();
  EXPECT_THAT(condition[Evaluator::kOperatorKey].AsText(),
              testing::AnyOf(Evaluator::kEquals, Evaluator::kDiffers, Evaluator::kGreater, Evaluator::kLess));
}

/// Every variable that a condition asks about, at any depth of its groups.
void ForEachVariable(const Json& condition, const std::function<void(const std::string&)>& visit) {
  using Evaluator = ConditionEvaluator;
  const Json& group = condition[condition.Has(Evaluator::kAnyKey) ? Evaluator::kAnyKey : Evaluator::kAllKey];
  for (const Json& element : group.Items()) ForEachVariable(element, visit);
  if (!group.IsArray() && condition[Evaluator::kVariableKey].IsText())
    visit(condition[Evaluator::kVariableKey].AsText());
}

/// Every page must begin with the letters of speakers whom the header declares.
void ExpectSoundSpeech(const std::string& speech) {
  if (speech.empty()) return;
  Keys pages = Split(speech, SpeechRequest::kSpeechPageSeparator);
  const std::string header = pages.RemoveAt(0);
  EXPECT_FALSE(pages.IsEmpty()) << speech;
  EXPECT_EQ(std::ranges::count(header, '('), std::ranges::count(header, ')')) << speech;
  for (const std::string& page : pages) {
    EXPECT_TRUE(Contains(page, ":") && Contains(header, page.substr(0, 1) + "(")) << page;
  }
}

bool DoesSomethingAsStep(CommandType type) {
  using enum CommandType;
  const bool isNode = (type >= EncounterNode && type <= StoryNode && type != UnlockNotices) || type == Kind36;
  return !isNode && !List<CommandType>{None, Kind7, Kind9, Kind35, Kind38, Kind40}.Contains(type);
}

bool DoesSomethingAsNode(CommandType type) {
  using enum CommandType;
  return type >= EncounterNode && type <= StoryNode && type != Kind26 && type != UnlockNotices;
}

TEST(ShippedFiles, HoldNothingThatTheLoadersPassOver) {
  const TableAudit audit;
  LoadTables();
  EXPECT_THAT(audit.findings, IsEmpty());

  ConfigAssetRegistry::Reload();
  EXPECT_TRUE(ConfigAssetRegistry::BoardConfig() && ConfigAssetRegistry::BoardObjectAnimationConfig() &&
              ConfigAssetRegistry::DieConfig() && ConfigAssetRegistry::AbilityConfig() &&
              ConfigAssetRegistry::ColorPalette() && ConfigAssetRegistry::ActorAnimationConfig() &&
              ConfigAssetRegistry::ProgressionConfig() && ConfigAssetRegistry::UiTweenConfig() &&
              ConfigAssetRegistry::PanelConfig() && ConfigAsset::Load<LabelTextConfig>());
}

// The pause menu showed "Version 1.0" in a game of another version.
TEST(ShippedFiles, TheVersionLabelNamesTheGamesOwnVersion) {
  EXPECT_EQ(ConfigAsset::Load<LabelTextConfig>()->text, Application::Version());
}

// The translations are read a line a row, so a line break or an unpaired quote inside a text splits or shifts its row.
TEST(ShippedFiles, EveryTranslatedRowStandsOnOneLine) {
  for (const std::string& language : Files::ListFolders(Files::AssetPath("texts"))) {
    for (const std::string& path : Files::ListFiles(language, ".csv")) {
      const List<std::string> lines = Split(Replace(Files::Read(path), "\r\n", "\n"), '\n');
      for (int i = 1; i < lines.Count(); ++i) {
        if (lines[i].empty()) continue;
        EXPECT_EQ(std::ranges::count(lines[i], '"') % 2, 0) << path << ":" << i + 1;
        EXPECT_GE(Split(lines[i], ',').Count(), 2) << path << ":" << i + 1 << " holds no id and text";
      }
    }
  }
}

/// The language that the tables hold themselves; its folder of texts holds only the few rows that a loader asks for
/// in every language.
constexpr std::string_view kTablesLanguage = "English";

/// The tables that read their translations from a file of their own name.
const Keys kTablesTranslatedByName{
    "cell_effects",    "challenges",    "character_offers", "characters", "codex",        "consumables",  "deals",
    "dialogues",       "dice",          "die_faces",        "die_traits", "encounters",   "gear",         "goals",
    "info_cards",      "keywords",      "milestones",       "modifiers",  "perks",        "places",       "relics",
    "run_event_pools", "run_events",    "speech",           "stages",     "statuses",     "story_events", "story_pools",
    "story_texts",     "tagged_titles", "twists",           "ui_texts",   "unlock_groups"};

/// The tables that read them from another file, and the file's name.
const std::map<std::string, std::string> kTablesTranslatedElsewhere{{"command_kinds", "ui_texts"},
                                                                    {"die_remarks", "lines"},
                                                                    {"script_new_run", "scripts"},
                                                                    {"script_place_run", "scripts"},
                                                                    {"script_scene_tutorial", "scripts"},
                                                                    {"script_spare", "scripts"},
                                                                    {"script_tutorial_fight", "scripts"},
                                                                    {"script_tutorial_run", "scripts"},
                                                                    {"tutorial_texts", "lines"},
                                                                    {"ui_text_variants", "ui_texts"},
                                                                    {"unlocks", "ui_texts"}};

/// The English of a record's text column, whether it is written out, a title or a formula's string.
std::string EnglishOf(const Json& record, const std::string& column) {
  const Json& property = record[record_key::kProperties][column];
  for (const auto kind : {record_key::kRichText, record_key::kTitle}) {
    if (property[kind].IsArray()) return JoinSegments(property[kind]);
  }
  const Json& formula = property[record_key::kFormula];
  return formula.IsObject() && formula[record_key::kFormulaString].IsText()
             ? formula[record_key::kFormulaString].AsText()
             : "";
}

/// The placeholders and markup that a text fills in or styles: "{0}", "{castdie:1}", "[coin]", "[good]", "[/]". A
/// Korean particle at a placeholder's end, as in "{0:이가}" or "{castdie:1:이가}", fills in what the placeholder does;
/// so does a Geode's clause, whose words are the language's own.
std::set<std::string> TokensOf(const std::string& text) {
  static const std::regex token(R"(\{[^{}]*\}|\[[^\[\]]*\])");
  static const std::regex particle("\\{([^{}]*):(이가|은는|을를|과와|으로로)\\}");
  static const std::regex clause("\\{(" + std::string(ChoiceRow::kGeodeClauseMarker) + ":[0-9]+):[^{}]*\\}");
  std::set<std::string> tokens;
  for (auto at = std::sregex_token_iterator(text.begin(), text.end(), token); at != std::sregex_token_iterator();
       ++at) {
    tokens.insert(std::regex_replace(std::regex_replace(at->str(), clause, "{$1}"), particle, "{$1}"));
  }
  return tokens;
}

/// What a language's translations lack of the English: each column that a file translates must be translated in
/// every row whose English has it, and with the same placeholders and markup, which a translation may repeat.
Keys TranslationGaps(const std::string& language) {
  Keys gaps;
  Keys unread = Files::ListFiles(language, ".csv").Map([](const std::string& path) { return Files::StemOf(path); });
  std::map<std::string, std::string> textsOfTables = kTablesTranslatedElsewhere;
  for (const std::string& table : kTablesTranslatedByName) textsOfTables.emplace(table, table);
  for (const auto& [table, textsName] : textsOfTables) {
    unread.Remove(textsName);
    const std::string csv = Files::TryRead(Files::Combine(language, textsName + ".csv")).value_or("");
    const CsvTable texts = CsvReader::Parse(csv);
    // A table without translations is held to the columns that tables translate most.
    Keys columns = Split(Split(Replace(csv, "\r", ""), '\n').First(), ',', EmptyPieces::Drop);
    columns.Remove(std::string(kIdKey));
    if (columns.IsEmpty()) columns = {"title", "text", "description", "before", "after"};
    const Json records =
        Json::Parse(Files::Read(Files::Combine(Files::AssetPath(TableFile::kFolder), table + ".json")));
    for (const Json& record : records.Items()) {
      const std::string id = NormalizeId(record[kIdKey].AsText());
      const CsvRow* row = texts.Find(id);
      for (const std::string& column : columns) {
        const std::string english = EnglishOf(record, column);
        if (Trim(english).empty()) continue;
        const CsvCell* cell = row ? row->Find(column) : nullptr;
        const std::string translated = cell ? cell->ToString() : "";
        const std::string where = fmt::format("{} {} {}", textsName, id, column);
        if (Trim(translated).empty()) {
          gaps.Add(where + " is not translated: " + english);
        } else if (TokensOf(english) != TokensOf(translated)) {
          gaps.Add(where + " fills in or marks up other things than its English: " + translated);
        }
      }
    }
  }
  for (const std::string& name : unread) gaps.Add(name + ".csv is read by no table");
  return gaps;
}

TEST(ShippedFiles, EveryLanguageTranslatesEveryTextWithItsPlaceholders) {
  for (const std::string& language : Files::ListFolders(Files::AssetPath("texts"))) {
    // The tables hold this language themselves; its few text rows are held to them below.
    if (Files::NameOf(language) == kTablesLanguage) continue;
    EXPECT_THAT(TranslationGaps(language), IsEmpty()) << language;
  }
}

// Every start in English logged each of the 53 statuses as untranslated: a status whose text comes from its table
// rather than a text row is logged, and English had no rows. Its rows must say what the table says.
TEST(ShippedFiles, EveryStatusHasItsTextRowInEveryLanguageAndInEnglishTheTablesWords) {
  const Json records = Json::Parse(Files::Read(Files::Combine(Files::AssetPath(TableFile::kFolder), "statuses.json")));
  Keys languages =
      Files::ListFolders(Files::AssetPath("texts")).Map([](const std::string& path) { return Files::NameOf(path); });
  EXPECT_TRUE(languages.Contains(std::string(kTablesLanguage)));
  for (const std::string& language : languages) {
    const std::string folder = Files::Combine(Files::AssetPath("texts"), language);
    const CsvTable texts = CsvReader::Parse(Files::TryRead(Files::Combine(folder, "statuses.csv")).value_or(""));
    for (const Json& record : records.Items()) {
      const std::string id = NormalizeId(record[kIdKey].AsText());
      const CsvRow* row = texts.Find(id);
      const CsvCell* cell = row ? row->Find("text") : nullptr;
      const std::string text = cell ? cell->ToString() : "";
      EXPECT_FALSE(Trim(text).empty()) << language << " has no text row for the status " << id;
      if (language == kTablesLanguage && !text.empty()) EXPECT_EQ(text, EnglishOf(record, "text")) << id;
    }
  }
}

// A line that says how many relics the party carries names them in words and gives the count that the inventory
// holds: the relic's icon alone beside "you can carry only three" was taken for the potions' pocket.
TEST(ShippedFiles, ALineOnHowManyRelicsThePartyCarriesNamesThemInWordsWithTheirCount) {
  static_assert(RelicInventory::kCapacity == 3, "the lines below say three");
  const struct {
    std::string_view language;
    std::string_view table;
    std::string_view texts;
    std::string_view id;
    std::string_view relics;
    std::string_view count;
  } kLines[] = {
      {"English", "tutorial_texts", "", "tip-relics", "relics", "three"},
      {"English", "ui_texts", "", "tutorial-tutorialrun27", "relics", "three"},
      {"Korean", "", "lines", "tip-relics", "유물", "세 개"},
      {"Korean", "", "ui_texts", "tutorial-tutorialrun27", "유물", "세 개"},
  };
  static const std::regex markup(R"(\{[^{}]*\}|\[[^\[\]]*\])");
  for (const auto& line : kLines) {
    SCOPED_TRACE(fmt::format("{} {}", line.language, line.id));
    std::string text;
    if (line.texts.empty()) {
      const Json records = Json::Parse(
          Files::Read(Files::Combine(Files::AssetPath(TableFile::kFolder), std::string(line.table) + ".json")));
      for (const Json& record : records.Items()) {
        if (record[kIdKey].AsText() == line.id) text = EnglishOf(record, "text");
      }
    } else {
      const std::string folder = Files::Combine(Files::AssetPath("texts"), std::string(line.language));
      const CsvTable texts = CsvReader::Parse(Files::Read(Files::Combine(folder, std::string(line.texts) + ".csv")));
      const CsvRow* row = texts.Find(std::string(line.id));
      const CsvCell* cell = row ? row->Find("text") : nullptr;
      if (cell) text = cell->ToString();
    }
    ASSERT_FALSE(text.empty());
    const std::string words = std::regex_replace(text, markup, "");
    EXPECT_TRUE(Contains(words, line.relics)) << text;
    EXPECT_TRUE(Contains(words, line.count)) << text;
  }
}

// A run's maps each draw their stops from their own level's rows, so the campfire may be met at two levels of one run,
// and it said the same words both times: each level's campfire has its own, in every language.
TEST(ShippedFiles, ACampfireMetAtAnotherLevelOfTheRunSaysOtherWords) {
  const Json records =
      Json::Parse(Files::Read(Files::Combine(Files::AssetPath(TableFile::kFolder), "encounters.json")));
  const CsvTable korean =
      CsvReader::Parse(Files::Read(Files::Combine(Files::AssetPath("texts/Korean"), "encounters.csv")));
  std::set<std::string> english;
  std::set<std::string> translated;
  int campfires = 0;
  for (const Json& record : records.Items()) {
    const std::string id = record[kIdKey].AsText();
    if (!id.starts_with("campfire-")) continue;
    ++campfires;
    english.insert(EnglishOf(record, "text"));
    const CsvRow* row = korean.Find(id);
    const CsvCell* cell = row ? row->Find("text") : nullptr;
    if (cell) translated.insert(cell->ToString());
  }
  ASSERT_GT(campfires, 1);
  EXPECT_EQ(static_cast<int>(english.size()), campfires);
  EXPECT_EQ(static_cast<int>(translated.size()), campfires);
}

TEST(ShippedFiles, ParametersAreFoundByTheirKeys) {
  ForEachText(column::kParams, [](const std::string& text) {
    const Keys items = Split(text, ',');
    for (int i = 0; i < items.Count(); ++i) {
      EXPECT_FALSE(items[i].starts_with(' ')) << text;
      const size_t colon = items[i].find(':');
      if (colon == std::string::npos) continue;
      const std::string key = items[i].substr(0, colon);
      EXPECT_EQ(items.FindIndex([&](const std::string& item) { return Contains(item, key); }), i)
          << key << " in " << text;
      EXPECT_NO_THROW(GameUtils::GetTaggedList<Json>(text, key)) << key << " in " << text;
    }
  });
}

TEST(ShippedFiles, ConditionsAndActionsAreWellFormed) {
  for (const auto name : {column::kCondition, column::kRequirement, column::kContext, column::kDismiss}) {
    ForEachText(name, [](const std::string& text) { ExpectSoundCondition(Json::Parse(text)); });
  }
  ForEachText(column::kActions, [](const std::string& text) {
    const Json actions = Json::Parse(text);
    for (const Json::Member& section : actions.Members()) {
      EXPECT_THAT(section.key, testing::AnyOf(kRunVariablesKey, kProfileStringsKey, kEncounterVariablesKey));
    }
  });
}

TEST_F(ShippedData, ConditionsAskOnlyAboutDiceAndGearThatExist) {
  // A name that the lookup cannot split into its prefix, the separator and a row is simply false, and whatever it
  // guards never comes up.
  const auto expectRow = [](const std::string& name, std::string_view prefix, auto find) {
    if (!name.starts_with(prefix)) return;
    ASSERT_GT(name.size(), prefix.size()) << name;
    EXPECT_EQ(name[prefix.size()], '_') << name;
    EXPECT_TRUE(find(name.substr(prefix.size() + 1))) << name;
  };
  for (const auto column : {column::kCondition, column::kRequirement, column::kContext, column::kDismiss}) {
    ForEachText(column, [&](const std::string& text) {
      ForEachVariable(Json::Parse(text), [&](const std::string& name) {
        expectRow(name, variable_names::kOwnedDiePrefix,
                  [](const std::string& die) { return DieCatalogue::GetByName(die); });
        expectRow(name, variable_names::kHeldGearPrefix, [](const std::string& gear) { return GearTable::Get(gear); });
      });
    });
  }
}

// The snow globe gave its potion to a full pocket, and the two-potion choices opened with a single slot free: a potion
// without a slot is lost, and with it what was paid for it.
TEST_F(ShippedData, AStoryChoiceThatGivesPotionsIsClosedWhileThePocketHasNoSlotForEachOfThem) {
  const auto pocketWith = [](int free) {
    return GameUtils::MakeConditionEvaluatorFromTable(
        {{std::string(variable_names::kConsumableRoom), free > 0 ? "true" : "false"},
         {std::string(variable_names::kConsumableSpace), ToText(free)},
         {"relicCount", "3"},
         {"coins", "99"}});
  };
  int checked = 0;
  for (const auto& choice : StoryEventTable::events) {
    int potions = 0;
    for (const auto& outcome : choice->outcomes) potions += outcome->PotionsGiven();
    if (potions == 0) continue;
    ++checked;
    SCOPED_TRACE(fmt::format("{}, potions given: {}", choice->id, potions));
    EXPECT_FALSE(choice->condition.IsNull() || pocketWith(potions - 1)(choice->condition)) << "open without room";
    EXPECT_TRUE(choice->condition.IsNull() || pocketWith(potions)(choice->condition)) << "closed with room";
    EXPECT_FALSE(choice->conditionText.empty()) << "says nothing of why it is closed";
  }
  EXPECT_GT(checked, 5);
}

// A choice that pays out coins says so, as its neighbours do, or the player picks it blind.
TEST_F(ShippedData, AStoryChoiceThatGivesCoinsNamesThemInEveryLanguage) {
  const auto givesCoins = [](Ref<StoryEvent> choice) {
    return choice->HasEntry(EffectCode::AddCoins) || choice->HasEntry(EffectCode::AddRandomCoins);
  };
  const List<Ref<StoryEvent>> paying = StoryEventTable::events.Rows().Where(givesCoins);
  ASSERT_FALSE(paying.IsEmpty());
  const std::string coinIcon = GameUtils::ReplaceTextTokens("[coin]");
  for (const auto& choice : paying) {
    EXPECT_TRUE(Contains(choice->description, "[coin]") || Contains(choice->description, coinIcon))
        << choice->id << ": " << choice->description;
  }
  for (const std::string& language : Files::ListFolders(Files::AssetPath("texts"))) {
    if (Files::NameOf(language) == kTablesLanguage) continue;
    const CsvTable texts = CsvReader::Parse(Files::Read(Files::Combine(language, "story_events.csv")));
    for (const auto& choice : paying) {
      const CsvRow* row = texts.Find(choice->id);
      const CsvCell* cell = row ? row->Find("description") : nullptr;
      const std::string text = cell ? cell->ToString() : "";
      EXPECT_TRUE(Contains(text, "[coin]")) << language << " " << choice->id << ": " << text;
    }
  }
}

/// What a player reads of a tagged text column, by its row's id: the row as its table loaded it.
using TextReader = std::function<std::string(const std::string& id)>;

template <class Row>
TextReader FieldOf(const RowMap<Row>& rows, std::string Row::* field) {
  return [&rows, field](const std::string& id) {
    const Ref<Row> row = rows.Find(id);
    return row ? (*row).*field : std::string();
  };
}

// A tag such as [coin] is put in as its table loads, or by the one reader that shows the text: a story's outcome,
// which nothing filled in, read "Somebody out there is worth 4 [coin]." Every column that holds a tag must be one or
// the other, so that a new one cannot slip past.
TEST_F(ShippedData, NoTextThatAPlayerReadsKeepsARawTag) {
  using Column = std::pair<std::string, std::string>;
  const std::map<Column, TextReader> loaded{
      {{"cell_effects", "description"}, FieldOf(CellEffectTable::definitions, &CellEffectDefinition::description)},
      {{"challenges", "description"}, FieldOf(ChallengeTable::challenges, &ChallengeDefinition::description)},
      {{"consumables", "description"}, FieldOf(ConsumableTable::consumables, &ConsumableDefinition::description)},
      {{"deals", "text"}, FieldOf(CharacterTable::deals, &CharacterDeal::text)},
      {{"die_faces", "description"}, FieldOf(DieFaceTable::faces, &DieFace::description)},
      {{"die_traits", "description"}, FieldOf(DieTraitTable::traits, &DieTrait::description)},
      {{"gear", "description"}, FieldOf(GearTable::definitions, &GearDefinition::description)},
      {{"keywords", "description"}, FieldOf(KeywordTable::compendiumKeywords, &KeywordDefinition::description)},
      {{"milestones", "description"}, FieldOf(MilestoneTable::milestones, &MilestoneDefinition::firstText)},
      {{"modifiers", "description"}, FieldOf(ModifierTable::definitions, &ModifierDefinition::description)},
      {{"perks", "description"}, FieldOf(PerkTable::perks, &PerkDefinition::description)},
      {{"relics", "description"}, FieldOf(RelicTable::relics, &RelicDefinition::description)},
      {{"run_events", "description"}, FieldOf(RunEventTable::events, &RunEvent::description)},
      {{"stages", "text"}, FieldOf(StageTable::definitions, &StageDefinition::text)},
      {{"statuses", "text"}, FieldOf(StatusEffectTable::definitions, &StatusEffectDefinition::text)},
      {{"story_events", "conditionText"}, FieldOf(StoryEventTable::events, &StoryEvent::conditionText)},
      {{"story_events", "description"}, FieldOf(StoryEventTable::events, &StoryEvent::description)},
      {{"story_events", "title"}, FieldOf(StoryEventTable::events, &StoryEvent::title)},
      {{"story_pools", "text"}, FieldOf(StoryEventTable::pools, &StoryEventPool::text)},
      {{"story_texts", "text"}, FieldOf(StoryEventTable::texts, &StoryEventText::text)},
      {{"twists", "description"}, FieldOf(EncounterTwistTable::twists, &EncounterTwist::description)},
      {{"ui_texts", "text"}, FieldOf(UiTextTable::entries, &UiText::text)},
  };
  // These keep their tags as loaded: the die's sheet, card and badge, and the speech that says a line, fill them in.
  const std::set<Column> filledWhereShown{{"dice", "description"}, {"speech", "text"}, {"tutorial_texts", "text"}};
  const auto keepsATag = [](const std::string& text) { return GameUtils::ReplaceTextTokens(text) != text; };
  int checked = 0;
  for (const std::string& path : Files::ListFiles(Files::AssetPath(TableFile::kFolder), ".json")) {
    const Json records = Json::Parse(Files::Read(path));
    if (!records.IsArray()) continue;
    const std::string table = Files::StemOf(path);
    for (const Json& record : records.Items()) {
      for (const Json::Member& member : record[record_key::kProperties].Members()) {
        const Column column{table, member.key};
        if (!keepsATag(EnglishOf(record, member.key)) || filledWhereShown.contains(column)) continue;
        const std::string id = NormalizeId(record[kIdKey].AsText());
        const auto reader = loaded.find(column);
        ASSERT_NE(reader, loaded.end()) << table << " " << member.key << " holds tags that nothing fills in";
        const std::string shown = reader->second(id);
        EXPECT_FALSE(keepsATag(shown)) << table << " " << id << ": " << shown;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

// The card that happens by itself and flags the turn said "Something is stirring this turn.", and so did the entry
// that it adds, while nothing said what stirs: both name a die that the fight puts on the board.
TEST_F(ShippedData, ACardThatFlagsTheTurnNamesTheDieThatStirsInEveryLanguage) {
  const auto flagsTheTurn = [](Ref<ChallengeDefinition> card) {
    return card->effects.Any([](Ref<EffectEntry> entry) { return entry->code == EffectCode::AddFixedRowStatus; });
  };
  const Ref<StatusEffectDefinition> flag = StatusEffectTable::Get(StatusKey::kTurnFlag);
  ASSERT_TRUE(flag);
  struct Met {
    Ref<ChallengeDefinition> card;
    List<Ref<DieDefinition>> dice;
  };
  List<Met> met;
  for (const auto& encounter : EncounterTable::definitions) {
    for (const auto& slot : encounter->challengeSlots) {
      for (const auto& card : slot.Where(flagsTheTurn)) {
        met.Add({card, encounter->dieLinks.Map([](Ref<CellEffectDieLink> link) { return link->definition; })});
      }
    }
  }
  ASSERT_FALSE(met.IsEmpty());
  const auto namesOneOf = [](const std::string& text, const List<std::string>& titles) {
    return titles.Any([&](const std::string& title) { return Contains(ToLower(text), ToLower(title)); });
  };
  for (const Met& each : met) {
    const List<std::string> titles = each.dice.Map([](Ref<DieDefinition> die) { return die->title; });
    EXPECT_TRUE(namesOneOf(each.card->description, titles)) << each.card->id << ": " << each.card->description;
    EXPECT_TRUE(namesOneOf(flag->text, titles)) << flag->text;
  }
  for (const std::string& language : Files::ListFolders(Files::AssetPath("texts"))) {
    if (Files::NameOf(language) == kTablesLanguage) continue;
    const auto read = [&](std::string_view file, std::string_view id, std::string_view column) {
      const CsvTable texts = CsvReader::Parse(Files::Read(Files::Combine(language, std::string(file))));
      const CsvRow* row = texts.Find(std::string(id));
      const CsvCell* cell = row ? row->Find(std::string(column)) : nullptr;
      return cell ? cell->ToString() : std::string();
    };
    for (const Met& each : met) {
      const List<std::string> titles =
          each.dice.Map([&](Ref<DieDefinition> die) { return read("dice.csv", die->id, "title"); });
      const std::string card = read("challenges.csv", each.card->id, "description");
      EXPECT_TRUE(namesOneOf(card, titles)) << language << " " << each.card->id << ": " << card;
      const std::string entry = read("statuses.csv", flag->id, "text");
      EXPECT_TRUE(namesOneOf(entry, titles)) << language << ": " << entry;
    }
  }
}

TEST_F(ShippedData, IdsThatAreLookedUpLaterExist) {
  for (const auto& face : DieFaceTable::faces) EXPECT_EQ(face->linkedId.empty(), !face->linked) << face->id;
  for (const auto& place : PlaceTable::places)
    EXPECT_THAT(Without(place->relatedPlaceIds, IdsOf(PlaceTable::places.Rows())), IsEmpty());
  for (const auto& keyword : KeywordTable::keywords)
    EXPECT_EQ(keyword->nested.Count(), keyword->nestedIds.Count()) << keyword->id;
  for (const auto& pool : LevelPoolTable::pools)
    EXPECT_THAT(Without(pool->templateIds, IdsOf(CommandTemplateTable::templates.Rows())), IsEmpty());
  for (const auto& challenge : ChallengeTable::challenges) {
    EXPECT_TRUE(challenge->goalId.empty() || GoalTable::goals.Contains(challenge->goalId)) << challenge->id;
  }
  for (const auto& outcome : RunEventTable::outcomes) {
    EXPECT_TRUE(outcome->gearKey.empty() || GearTable::Get(outcome->gearKey)) << outcome->params;
    EXPECT_TRUE(outcome->code != EffectCode::AddRelicOffer || RelicTable::Get(outcome->itemKey)) << outcome->params;
    // A potion is named by its key: a name that finds no row gives nothing, after any price has been paid.
    EXPECT_TRUE(outcome->code != EffectCode::AddConsumable || ConsumableTable::Get(outcome->itemKey))
        << outcome->params;
  }
}

// The pond's old pike opened the fight of a leaky roof, with a card about thatch to win it.
TEST_F(ShippedData, ThePondsOldPikeIsTheFightThatItsEventPromises) {
  const Ref<RunEvent> pike = RunEventTable::events.At("pond-pike");
  ASSERT_TRUE(pike && pike->startsEncounter && pike->encounter);
  EXPECT_EQ(pike->encounter->title, pike->title);
  for (int level = 0; level <= ContentPicker::kFinaleLevel; ++level) {
    EXPECT_FALSE(EncounterTable::CandidatesForLevel(level, nullptr, {}).Contains(pike->encounter))
        << "its own fight is met only at the pond, level " << level;
  }
  const auto& winning = pike->encounter->challengeSlots[1];
  ASSERT_FALSE(winning.IsEmpty());
  for (const auto& card : winning) EXPECT_TRUE(card->givesUpgradePoint) << "beat it for an upgrade point";
}

TEST_F(ShippedData, RowsAndClassesMatch) {
  ExpectSameKeys("Die", KeysOf(DieCatalogue::definitions, &DieDefinition::name), DieFactory::Kinds().Keys());
  ExpectSameKeys("Face", KeysOf(DieFaceTable::faces, &DieFace::abilityKey), AbilityFactory::Kinds().Keys());
  ExpectSameKeys("Gear", KeysOf(GearTable::definitions, &GearDefinition::key), GearFactory::Kinds().Keys());
  ExpectSameKeys("Relic", KeysOf(RelicTable::relics, &RelicDefinition::key), RelicFactory::Kinds().Keys());
  ExpectSameKeys("Overlay", KeysOf(CellEffectTable::definitions, &CellEffectDefinition::key),
                 CellOverlayFactory::Kinds().Keys());
  // A modifier needs no class of its own.
  EXPECT_THAT(Without(ModifierFactory::Kinds().Keys(), KeysOf(ModifierTable::definitions, &ModifierDefinition::key)),
              IsEmpty());

  // A status that carries an item kind has a row for each, whose key begins with the class's.
  const Keys rows = KeysOf(StatusEffectTable::definitions, &StatusEffectDefinition::key);
  const Keys classes = StatusEffectFactory::Kinds().Keys();
  for (const std::string& row : rows) {
    EXPECT_TRUE(classes.Any([&](const std::string& name) { return row.starts_with(name); })) << row << " has no class";
  }
  for (const std::string& name : classes) {
    EXPECT_TRUE(rows.Any([&](const std::string& row) { return row.starts_with(name); })) << name << " has no row";
  }
}

TEST_F(ShippedData, HasTheRowsThatCodeAsksFor) {
  {
    using namespace feature_perks;
    using namespace run_perks;
    for (const auto key :
         {kThirdSlot,  kCoinPerNode,   kShopDiscount,    kExtraStartCoins, kGearSlotOpen, kDraftButton, kShopSaleSlot,
          kExtraPick,  kShopReroll,    kStartConsumable, kUpgradesEnabled, kWiderSpread,  kSpecialShop, kEscalation,
          kFasterWork, kHardMode,      kLongerWork,      kWidestSpread,    kLeanPay,      kLeanerPay,   kFullPay,
          kVisitor,    kStokersSettle, kGrazerTamed,     kPedlarSettled}) {
      EXPECT_TRUE(PerkTable::Get(key)) << key;
    }
  }
  for (const auto key : UnlockTable::kPreferredGroupKeys) EXPECT_TRUE(UnlockTable::Get(key)) << key;
  EXPECT_TRUE(UnlockTable::Get(unlock_key::kDefault) && UnlockTable::Get(unlock_key::kHomeDefault));
  for (const AssetKind kind : {AssetKind::Battle, AssetKind::SceneA, AssetKind::SceneB, AssetKind::SceneC}) {
    EXPECT_EQ(PlaceTable::Get(EnumName(kind))->kind, PlaceKind::Destination);
  }
  for (const auto key : {run_places::kTutorialStart, run_places::kTutorialWaypoint, run_places::kNewRunStart}) {
    EXPECT_TRUE(PlaceTable::Get(key)) << key;
  }
  for (const auto name : {content_keys::kSetA, content_keys::kSetB, content_keys::kSetC, content_keys::kSetD}) {
    EXPECT_TRUE(CharacterTable::GetSet(name)->PickRandom()->profile) << name;
  }
  for (const auto id : content_keys::kLayerPools) EXPECT_TRUE(LevelPoolTable::pools.Contains(id)) << id;
  EXPECT_TRUE(LevelPoolTable::pools.Contains(content_keys::kOpeningPool));
  EXPECT_TRUE(CommandTemplateTable::GetTemplate(content_keys::kDefaultTemplate));
  EXPECT_TRUE(PlaceTable::places.Contains(UnlockManager::kCreeperStartPlaceId));
  EXPECT_TRUE(GearTable::Get(item_keys::kHeirloomGear) && DieCatalogue::GetByName(die_names::kCompanion));
  for (const auto mood : {DealerKind3::kFirstMood, DealerKind3::kSecondMood}) {
    for (const int number : {1, 2}) {
      const std::string key = fmt::format("{}{}{}", DealerKind3::kPartingPrefix, mood, number);
      EXPECT_TRUE(DialogueTable::GetTutorialText(key)) << key;
    }
  }
}

TEST_F(ShippedData, WhatTheCompendiumLinksMeansSomethingInPlay) {
  // Gear that a milestone hands out waits for it, or its card in the keepsake room promises nothing.
  for (const auto& milestone : MilestoneTable::listed) {
    for (const auto& gear : milestone->unlockedGear) {
      EXPECT_NE(gear->unlockState, 1) << milestone->id << " " << gear->id;
    }
  }
  // A die's home is a destination whose fights bring it, or the outpost that drafts its class.
  for (const auto& die : DieCatalogue::definitions) {
    if (!die->place || die->place->kind == PlaceKind::Destination) continue;
    EXPECT_EQ(die->place->kind, PlaceKind::Outpost) << die->id;
    EXPECT_EQ(die->place->linkClass, die->dieClass) << die->id;
  }
}

// A die's card gives its line in its own words, in quotation marks; Peat's and the other first dice's stood bare
// beside the quoted lines of the dice met with them. Dice left out of the lists, as the Tagalong, are described.
TEST_F(ShippedData, EveryListedDiesCardLineIsInItsOwnQuotedWords) {
  // Each language's own marks: the straight ones, or the curved pair.
  const auto quoted = [](std::string_view line) {
    return (line.starts_with('"') && line.ends_with('"') && line.size() > 2) ||
           (line.starts_with("\u201C") && line.ends_with("\u201D"));
  };
  for (const auto& die : DieCatalogue::definitions) {
    if (!die->isHidden) EXPECT_TRUE(quoted(die->description)) << die->id << ": " << die->description;
  }
}

// These faces act by their die's level, and have one row for each level, the first for level 0, so that a card says
// what the face does on the die that shows it.
TEST_F(ShippedData, AFaceThatActsByItsLevelShowsTheCardOfThatLevel) {
  constexpr std::string_view kByLevel[] = {"FacingCharge", "LevelledCommandAdjacent", "LevelledRandomThrows",
                                           "LevelledThrowThenReplaceFace"};
  const auto expectCards = [&](const List<Ref<DieFace>>& faces, int level, const std::string& row) {
    for (const auto& face : faces) {
      for (std::string_view key : kByLevel) {
        if (!face->abilityKey.starts_with(key)) continue;
        const std::string expected = std::string(key) + (level == 0 ? "" : "V" + std::to_string(level + 1));
        EXPECT_EQ(face->abilityKey, expected) << row;
      }
    }
  };
  for (const auto& die : DieCatalogue::definitions) {
    expectCards(die->faces, 0, die->id);
    for (const auto& upgrade : die->upgrades) expectCards(upgrade->faces, upgrade->number, upgrade->id);
  }
}

TEST_F(ShippedData, ScriptsAndNodesNeverStall) {
  using enum CommandType;
  for (const auto& script : {RunScriptTable::placeRunScript, RunScriptTable::tutorialRunScript,
                             RunScriptTable::newRunScript, RunScriptTable::ReadSceneTutorialScript()}) {
    for (const auto& command : script) {
      SCOPED_TRACE(command->kindId + " " + command->target);
      EXPECT_TRUE(DoesSomethingAsStep(command->type));
      Keys dice = command->ids;
      if (List<CommandType>{AddDie, RemoveDie, AddDieThenTutorial, DieReward}.Contains(command->type))
        dice.Add(command->target);
      EXPECT_TRUE(dice.All(DieCatalogue::GetByName));
      if (List<CommandType>{StartEncounter, EncounterThenTutorial, StartTrackedEncounter}.Contains(command->type)) {
        EXPECT_TRUE(EncounterTable::definitions.Contains(command->target));
      }
      ExpectSoundSpeech(command->preDialogue);
      ExpectSoundSpeech(command->postDialogue);
    }
  }
  for (const auto& content : CommandTemplateTable::templates)
    EXPECT_TRUE(DoesSomethingAsNode(content->type)) << content->id;
}

// The Tagalong joins the guided run alone, where its faces are all Embers until the trip's end: its sheet says so,
// rather than that it follows the party from trip to trip.
TEST_F(ShippedData, TheTagalongsSheetTellsOfTheTripItJoinsAndOfItsEmbers) {
  const auto joins = [](const List<Ref<ScriptCommand>>& script) {
    return script.Any([](Ref<ScriptCommand> command) {
      return command->type == CommandType::AddDie && command->target == die_names::kCompanion;
    });
  };
  EXPECT_TRUE(joins(RunScriptTable::tutorialRunScript));
  EXPECT_FALSE(joins(RunScriptTable::newRunScript));
  // In either language.
  EXPECT_THAT(DieCatalogue::GetByName(die_names::kCompanion)->description, testing::HasSubstr("[ember]"));
}

TEST_F(ShippedData, TheSceneTutorialsRestAndShopStepsComeAtARestAndAShop) {
  // The scene tutorial runs on the authored onward map, whose layers take their stops from the layer pools; the
  // script's n-th entered stop lies on layer n.
  const std::map<std::string_view, CommandType> stops = {{scene_tutorial_keys::kCommandRest, CommandType::RepairNode},
                                                         {scene_tutorial_keys::kCommandShop, CommandType::SupplyNode}};
  int layer = 0;
  int found = 0;
  for (const auto& command : RunScriptTable::ReadSceneTutorialScript()) {
    if (command->type != CommandType::EnterNode) continue;
    ++layer;
    const auto stop = stops.find(command->tag);
    if (stop == stops.end()) continue;
    ++found;
    ASSERT_LE(layer, std::ssize(content_keys::kLayerPools));
    for (const auto& id : LevelPoolTable::pools.At(content_keys::kLayerPools[layer - 1])->templateIds) {
      EXPECT_EQ(CommandTemplateTable::GetTemplate(id)->type, stop->second) << command->tag << " on layer " << layer;
    }
  }
  EXPECT_EQ(found, std::ssize(stops));
}

TEST_F(ShippedData, SpeechParses) {
  for (const auto& line : DialogueTable::tutorialTexts) ExpectSoundSpeech(line->text);
  for (const auto& offer : CharacterTable::offers) ExpectSoundSpeech(offer->text);
  for (const auto& encounter : EncounterTable::definitions) ExpectSoundSpeech(encounter->closingSpeech);
  for (const auto& event : RunEventTable::events) ExpectSoundSpeech(event->resultText);
  for (const auto& event : StoryEventTable::events) ExpectSoundSpeech(event->choiceSpeech);
}

// The points that a run hands on to the next are stardust on every screen that counts them, so a text that gives them
// says stardust too, where a relic's card once promised "meta points" that the player found nowhere.
TEST(ShippedFiles, TheTextsNameThePointsThatOutlastARunAsStardust) {
  for (const char* column : {"description", "text"}) {
    ForEachText(column, [](const std::string& text) {
      std::string lower = text;
      std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
      EXPECT_EQ(lower.find("meta point"), std::string::npos) << text;
    });
  }
}

// A fight's rule of a bell that "never rings", beside cards that ask for a red and a blue bell to be rung, read as if
// those could not be rung either: a text of a bell that never rings says which bells still do.
TEST(ShippedFiles, ATextOfABellThatNeverRingsSaysThatTheCardsBellsStillRing) {
  int checked = 0;
  for (const std::string& path : Files::ListFiles(Files::AssetPath(TableFile::kFolder), ".json")) {
    // Every text of the tables, whether written as words or as a formula's string, is one quoted piece of the file.
    for (const std::string& text : Split(Files::Read(path), '"')) {
      if (text.find("never rings") == std::string::npos) continue;
      ++checked;
      EXPECT_NE(text.find("ring as their cards say"), std::string::npos) << Files::NameOf(path) << ": " << text;
    }
  }
  EXPECT_GT(checked, 0) << "no text speaks of a bell that never rings";
}

/// Every quoted piece of the shipped tables and translations that holds a space: each text, whether words or a
/// formula's string, and no id or key, which are written without one.
template <class Visit>
void ForEachQuotedPhrase(Visit visit) {
  List<std::string> paths = Files::ListFiles(Files::AssetPath(TableFile::kFolder), ".json");
  for (const std::string& language : Files::ListFolders(Files::AssetPath("texts"))) {
    paths.AddRange(Files::ListFiles(language, ".csv"));
  }
  for (const std::string& path : paths) {
    for (const std::string& text : Split(Files::Read(path), '"')) {
      if (text.find(' ') != std::string::npos) visit(Files::NameOf(path), text);
    }
  }
}

// The things of the pocket are potions on every screen and card, and a few texts called them "consumables", a word
// that the player meets nowhere else.
TEST(ShippedFiles, TheTextsCallWhatThePocketHoldsPotions) {
  static const std::regex english(R"(\b[Cc]onsumables?\b)");
  static constexpr std::string_view korean = "소모품";
  ForEachQuotedPhrase([](const std::string& file, const std::string& text) {
    EXPECT_FALSE(std::regex_search(text, english)) << file << ": " << text;
    EXPECT_EQ(text.find(korean), std::string::npos) << file << ": " << text;
  });
}

// "Pay 2 [coin] it pinches anyway." ran a price into the next sentence: a price goes on only to say what it buys.
TEST(ShippedFiles, APriceEndsItsSentenceOrSaysWhatItIsFor) {
  static const std::regex price(R"(Pay [0-9]+ \[coin\] ([A-Za-z]+))");
  int checked = 0;
  ForEachQuotedPhrase([&checked](const std::string& file, const std::string& text) {
    for (auto at = std::sregex_iterator(text.begin(), text.end(), price); at != std::sregex_iterator(); ++at) {
      ++checked;
      const std::string next = (*at)[1].str();
      EXPECT_TRUE(next == "for" || next == "to") << file << ": " << text;
    }
  });
  EXPECT_GT(checked, 0) << "no price goes on";
}

TEST_F(ShippedData, EveryStoryCanBeLeftForFreeAndNamesOneThingALine) {
  const auto isFreeWayOut = [](Ref<StoryEvent> choice) {
    return !choice->HasCondition() && !choice->HasRequirement() && !choice->repeatable && !choice->leadsToEncounter &&
           !choice->HasEntry(EffectCode::BuyEventGear);
  };
  for (const auto& story : StoryEventTable::pools) {
    EXPECT_TRUE(story->events.Any(isFreeWayOut)) << story->id;
    for (const auto& choice : story->events) {
      for (const std::string& line : Split(choice->description, '\n')) {
        // A Geode's clause is kept or dropped before the line names its one thing.
        const auto clauses = std::ranges::count_if(Split(line, '{'), [](const std::string& piece) {
          return piece.starts_with(ChoiceRow::kGeodeClauseMarker);
        });
        EXPECT_LE(std::ranges::count(line, '{') - clauses, 1) << choice->id;
      }
      EXPECT_EQ(choice->title.find('{'), std::string::npos) << choice->id;
    }
  }
}

TEST_F(ShippedData, EverythingCanComeUp) {
  for (const auto& tip : TipTable::tips) EXPECT_FALSE(tip->condition.IsNull()) << tip->id;
  // A visitor hands out its deals only when its offer is flagged; without the flag it speaks and leaves.
  for (const auto& offer : CharacterTable::offers) EXPECT_TRUE(offer->deals.IsEmpty() || offer->flag) << offer->id;
  for (const auto& event : RunEventTable::events) EXPECT_LE(event->minLevel, event->maxLevel) << event->id;
  for (const auto& story : StoryEventTable::pools) {
    EXPECT_TRUE(story->excluded || story->maxLevel >= std::max(1, story->minLevel)) << story->id;
  }
  for (const auto& twist : EncounterTwistTable::twists) {
    EXPECT_TRUE(twist->order == 1 || EncounterTwistTable::Find(twist->kind, twist->order - 1)) << twist->id;
  }
  for (const auto& challenge : ChallengeTable::challenges.AllWith(&ChallengeDefinition::repeats, true)) {
    EXPECT_NO_THROW(ChallengeDefinition::Instantiate(ChallengeDefinition::Instantiate(challenge))) << challenge->id;
  }
  const auto isUnconditional = [](Ref<RunEvent> event) { return !event->HasCondition() && event->maxLevel == 0; };
  for (const auto& place : PlaceTable::places.AllWith(&PlaceDefinition::kind, PlaceKind::Event)) {
    const auto pools = RunEventTable::ListPoolsForPlace(place);
    EXPECT_TRUE(pools.Any([&](const auto& pool) { return pool->events.Any(isUnconditional); })) << place->id;
  }
}

TEST_F(ShippedData, EveryVisitIsAChoiceAndAFirstGreetingComesOnce) {
  // A visitor with a single deal leaves the player nothing to choose.
  for (const auto& offer : CharacterTable::offers) {
    if (offer->flag) EXPECT_GE(offer->deals.Count(), 2) << offer->id;
  }
  // An offer that a rule brings once, to greet, is not drawn again for the stops of every run's maps.
  for (const auto& rule : CharacterOfferTable::rules) {
    if (rule->flag || !rule->offer) continue;
    for (const auto name : {content_keys::kSetA, content_keys::kSetB, content_keys::kSetC, content_keys::kSetD}) {
      EXPECT_FALSE(CharacterTable::GetSet(name)->offers.Contains(rule->offer)) << name << " draws " << rule->offer->id;
    }
  }
}

// The greeting that a rule brings once opens the first run of every new profile: its words vary with the run's seed,
// and stay the same through one run.
TEST_F(ShippedData, TheFirstVisitsGreetingVariesWithTheRunsSeed) {
  const Ref<CharacterOfferRule> rule = CharacterOfferTable::rules.Find("first-visit");
  ASSERT_TRUE(rule && rule->offer);
  const auto run = RunManager::Instance();
  const Ref<RunRandom> kept = run->random;
  std::set<std::string> heard;
  constexpr int kSeeds = 24;
  constexpr int kSpread = 7919;
  for (int i = 1; i <= kSeeds; ++i) {
    run->random = New<RunRandom>(i * kSpread);
    const std::string line = rule->offer->Greeting();
    EXPECT_EQ(rule->offer->Greeting(), line);
    heard.insert(line);
  }
  run->random = kept;
  EXPECT_EQ(heard.size(), rule->offer->otherTexts.Count() + 1u);
  EXPECT_GE(heard.size(), 3u);
}

// The map's visits are drawn one by one, so the Stargazer may come twice in a run; it said the same words both times.
TEST_F(ShippedData, AVisitorMetAgainInTheSameRunGreetsWithOtherWords) {
  const Ref<CharacterOffer> stargazer = CharacterTable::offers.At("stargazer-count");
  ASSERT_TRUE(stargazer);
  ASSERT_FALSE(stargazer->otherTexts.IsEmpty());
  const auto run = RunManager::Instance();
  const Ref<RunRandom> kept = run->random;
  run->random = New<RunRandom>(998500);
  const std::string first = stargazer->Greeting();
  List<std::string> heard = {first};
  for (int visit = 1; visit <= stargazer->otherTexts.Count(); ++visit) {
    CommandQueue::CreateCommand(CommandType::CharacterVisit, 1, "");
    CommandQueue::ReportDealsOffered(stargazer, {});
    CommandQueue::history.Add(CommandQueue::current);
    const std::string next = stargazer->Greeting();
    EXPECT_FALSE(heard.Contains(next)) << "visit " << visit + 1 << ": " << next;
    heard.Add(next);
  }
  CommandQueue::Reset();
  EXPECT_EQ(stargazer->Greeting(), first) << "a new run starts from its own words again";
  run->random = kept;
}

TEST_F(ShippedData, ADieThatADealBringsCanBeHiredOnTheFirstMap) {
  // A die refused by a full party pays its coins back, and by the second map the party is mostly full: so a deal
  // that brings a die is also made by a visitor whom the first map can place.
  List<Ref<CharacterOffer>> firstMap;
  for (const auto name : {content_keys::kSetA, content_keys::kSetB}) {
    firstMap.AddRange(CharacterTable::GetSet(name)->offers);
  }
  const auto bringsADie = [](Ref<CharacterDeal> deal) {
    return deal->effects.Any([](Ref<CharacterDealEffect> effect) { return effect->code == EffectCode::AddDieByName; });
  };
  for (const auto& offer : CharacterTable::offers) {
    if (offer->deals.Any(bringsADie)) EXPECT_TRUE(firstMap.Contains(offer)) << offer->id;
  }
}

// A visitor's "Pocket potions" opened with one slot free, took its price and gave one of its two potions: a potion
// without a slot is lost, and with it what was paid for it.
TEST_F(ShippedData, ADealThatGivesPotionsIsClosedWhileThePocketHasNoSlotForEachOfThem) {
  const auto pocketWith = [](int free) {
    return GameUtils::MakeConditionEvaluatorFromTable(
        {{std::string(variable_names::kConsumableRoom), free > 0 ? "true" : "false"},
         {std::string(variable_names::kConsumableSpace), ToText(free)},
         {"coins", "99"}});
  };
  const auto potionsOf = [](const Ref<CharacterDealEffect>& effect) {
    if (effect->code == EffectCode::AddConsumable) return 1;
    if (effect->code != EffectCode::AddRandomConsumables) return 0;
    return std::max(GameUtils::GetTaggedValue<int>(effect->parameters, EffectParam::kAmount), 1);
  };
  int checked = 0;
  for (const auto& deal : CharacterTable::deals) {
    int potions = 0;
    for (const auto& effect : deal->effects) potions += potionsOf(effect);
    if (potions == 0) continue;
    ++checked;
    SCOPED_TRACE(fmt::format("{}, potions given: {}", deal->id, potions));
    EXPECT_FALSE(deal->condition.IsNull() || pocketWith(potions - 1)(deal->condition)) << "open without room";
    EXPECT_TRUE(deal->condition.IsNull() || pocketWith(potions)(deal->condition)) << "closed with room";
  }
  EXPECT_GE(checked, 3);
}

/// Whether the text names the coins that a full party gets back somewhere after the price it names first.
bool NamesTheRefundAfterThePrice(const std::string& text, const std::string& coin) {
  const auto price = text.find(coin);
  const std::string refund = fmt::format("{} {}", DiceInventory::kCoinsForRefusedDie, coin);
  return price != std::string::npos && text.find(refund, price + coin.size()) != std::string::npos;
}

// A full party turns the die away and pays its coins back, so the player who hires a die with six in the party must
// be told beforehand what the coins buy, in every language, rather than meet a visit that takes the price and returns
// it without a word.
TEST_F(ShippedData, ADealThatBringsADieSaysWhatAFullPartyGetsBack) {
  const auto bringsADie = [](Ref<CharacterDeal> deal) {
    return deal->effects.Any([](Ref<CharacterDealEffect> effect) { return effect->code == EffectCode::AddDieByName; });
  };
  const List<Ref<CharacterDeal>> hires = CharacterTable::deals.Rows().Where(bringsADie);
  ASSERT_FALSE(hires.IsEmpty());
  for (const auto& deal : hires) {
    EXPECT_TRUE(NamesTheRefundAfterThePrice(deal->text, GameUtils::ReplaceTextTokens("[coin]"))) << deal->text;
  }
  for (const std::string& language : Files::ListFolders(Files::AssetPath("texts"))) {
    if (Files::NameOf(language) == kTablesLanguage) continue;
    const CsvTable texts = CsvReader::Parse(Files::Read(Files::Combine(language, "deals.csv")));
    for (const auto& deal : hires) {
      const CsvRow* row = texts.Find(deal->id);
      const CsvCell* cell = row ? row->Find("text") : nullptr;
      const std::string text = cell ? cell->ToString() : "";
      EXPECT_TRUE(NamesTheRefundAfterThePrice(text, "[coin]")) << language << " " << deal->id << ": " << text;
    }
  }
}

}  // namespace

}  // namespace pebblor
