/*
 * Runs the loaders of all the game's tables in one fixed order and remembers whether the whole
 * pass succeeded. LoadAll walks kLoaders from top to bottom; each entry is a plain function
 * without parameters that fills its own table's static storage, and later entries look up rows
 * that earlier ones have stored. The order is therefore part of the contract: ModifierTable links
 * to goals and effect entries, so GoalTable and EffectEntryTable stand above it. The first Error
 * stops the pass, ends the application and goes on to the caller.
 */
#include "runlogic/data/game_data_root.h"

#include "engine/application.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/dice/die_trait_table.h"
#include "runlogic/data/encounters/cell_effect_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/effect_entry_table.h"
#include "runlogic/data/encounters/encounter_table.h"
#include "runlogic/data/encounters/encounter_twist_table.h"
#include "runlogic/data/encounters/goal_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/data/encounters/stage_table.h"
#include "runlogic/data/events/character_offer_table.h"
#include "runlogic/data/events/character_table.h"
#include "runlogic/data/events/run_event_table.h"
#include "runlogic/data/events/story_event_table.h"
#include "runlogic/data/events/tip_table.h"
#include "runlogic/data/format/record.h"
#include "runlogic/data/items/consumable_tables.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/items/modifier_table.h"
#include "runlogic/data/items/relic_table.h"
#include "runlogic/data/items/status_effect_table.h"
#include "runlogic/data/progress/milestone_table.h"
#include "runlogic/data/progress/perk_table.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/run/level_pool_table.h"
#include "runlogic/data/run/place_table.h"
#include "runlogic/data/run/run_map_factory.h"
#include "runlogic/data/run/run_script_table.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/info_card_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/speech_table.h"
#include "runlogic/data/texts/title_tables.h"
#include "runlogic/data/texts/ui_text_table.h"
#include "runlogic/framework/debug_log.h"

namespace pebblor {

namespace {

// Joins the three loading steps of one path table into a single function, so that each path table
// takes one entry in kLoaders and its links are loaded after its own levels and steps.
template <class Table>
void LoadPathTable() {
  Table::LoadLevels();
  Table::LoadSteps();
  Table::LoadLinks();
}

// Gives RunScriptTable::Load, which needs a variant, the parameterless form that kLoaders holds.
// The variants load in the order of the list.
void LoadRunScripts() {
  using enum RunScriptVariant;
  for (const RunScriptVariant variant : {PlaceRun, Spare, TutorialRun, NewRun}) RunScriptTable::Load(variant);
}

/// A table finds only the rows of the tables above it.
constexpr void (*kLoaders[])() = {
    SpeechTable::Load,
    UnlockTable::LoadGroups,
    UnlockTable::LoadUnlocks,
    KeywordTable::Load,
    TitledKindTable::Load,
    InfoCardTable::Load,
    EffectEntryTable::Load,
    PlaceTable::Load,
    DieFaceTable::Load,
    DieTraitTable::Load,
    DieCatalogue::LoadUpgrades,
    DieCatalogue::Load,
    GoalTable::Load,
    StatusEffectTable::Load,
    CellEffectTable::LoadEffects,
    // The stage rows sit beside the cell effects' in their own file, so they load here, where the effects' loader
    // would take them.
    StageTable::Load,
    CellEffectTable::LoadDieLinks,
    ChallengeTable::Load,
    ModifierTable::Load,
    CellEffectTable::LoadModifierLinks,
    EncounterTable::LoadEncounters,
    LoadRunScripts,
    GearTable::Load,
    LevelPoolTable::Load,
    CommandTemplateTable::LoadKinds,
    CommandTemplateTable::LoadTemplates,
    ConsumablePoolTable::Load,
    ConsumableTable::Load,
    TaggedTitleTable::Load,
    CharacterTable::LoadDealEffects,
    CharacterTable::LoadProfiles,
    CharacterTable::LoadDeals,
    CharacterTable::LoadOffers,
    CharacterTable::LoadSets,
    CharacterOfferTable::Load,
    RunMapFactory::LoadCatalogue,
    RunEventTable::LoadOutcomes,
    RunEventTable::LoadEvents,
    RunEventTable::LoadPools,
    StoryEventTable::LoadEvents,
    StoryEventTable::LoadTexts,
    StoryEventTable::LoadPools,
    DialogueTable::LoadDialogues,
    DialogueTable::LoadTutorialTexts,
    DialogueTable::LoadDieRemarks,
    CodexTable::Load,
    EncounterTable::LoadGroups,
    UiTextTable::LoadTexts,
    UiTextTable::LoadVariants,
    PerkTable::Load,
    MilestoneTable::Load,
    TipTable::Load,
    EncounterTwistTable::Load,
    RelicTable::Load,
    LoadPathTable<PathTable3>,
    LoadPathTable<PathTable1>,
    LoadPathTable<PathTable4>,
    LoadPathTable<PathTable2>,
};

}  // namespace

// The object must survive a change of scene, since `loaded` lives in this instance.
void GameDataRoot::Awake() { KeepAcrossScenes(GetGameObject()); }

void GameDataRoot::LoadAll() {
  Log::Info("Loading the tables");
  // Cleared before the first loader runs, so IsLoaded is false during a reload and stays false if
  // that reload fails, even when an earlier load had succeeded.
  loaded = false;
  try {
    // A loader that throws ends the loop. If GoalTable::Load fails, the entries above it have
    // already run, while StatusEffectTable::Load and all below it do not run.
    for (const auto load : kLoaders) load();
  } catch (const Error& error) {
    // The reason is handed over before the error is thrown again. The rethrow keeps the caller
    // from going on as if the tables were there, and it skips the line that sets `loaded`.
    Application::Fail(error.what());
    throw;
  }
  loaded = true;
  DebugLog::Log("The tables are loaded");
}

// Runs one entry of kLoaders again. The text variants and the other tables are left as they are,
// and `loaded` does not change.
void GameDataRoot::ReloadUiTexts() { UiTextTable::LoadTexts(); }

std::string GameDataRoot::JoinRichText(const Json& segments) { return JoinSegments(segments); }

}  // namespace pebblor
