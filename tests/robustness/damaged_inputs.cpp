// pebblor-damaged-inputs: feeds the game's loaders spoilt saves, settings, tables, text tables, speech and rich text,
// each case in a child process with a time limit, and checks that none crashes or hangs, that a refused file is
// refused with a clear error, and that a refused save keeps its bytes.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

#include "engine/audio/audio_mixer.h"
#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/frame.h"
#include "engine/scene/asset.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"
#include "robustness/damage.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/game_utils.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/platform/display_settings.h"
#include "runlogic/presentation/audio/audio_manager.h"
#include "runlogic/presentation/dialogue/speech_request.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/game_options.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "runlogic/save/settings_data.h"
#include "runlogic/ui/screens/title/main_menu.h"
#include "scenes/audio/audio_setup.h"
#include "scenes/scenes.h"
#include "scenes/theme.h"
#include "support/command_line.h"
#include "support/scripted_player.h"

namespace pebblor {
namespace {

constexpr int kFault = 3;
constexpr int kKindCount = 6;
constexpr std::uint64_t kSeedStride = 1'000'003;
constexpr int kSettlingFrames = 3;
/// Two seconds of the main menu, in which it reads every file and shows the slots.
constexpr int kMenuFrames = 120;
/// Five seconds of a continued run, in which it comes back on its map or in its fight.
constexpr int kResumeFrames = 300;
constexpr Vec2 kTextBox{600, 300};
constexpr char kVerdictFile[] = "verdict";
constexpr char kInputFile[] = "input";
constexpr char kPlaceSceneSamplePrefix[] = "sample_slot_in_";
/// A fight's, a quota's and a wheel's: inside the place scenes, each damage is given to each of them in turn.
constexpr int kPlaceSceneSamples = 3;
/// A view this wide, or wider, cannot be drawn.
constexpr float kStraightAngle = 180;

constexpr const char* kUsage = R"(Usage: pebblor-damaged-inputs [options]
Spoils the game's files in many ways and hands each to the loader that reads it, one case a child process.

  --cases A-B       the cases to run (default 1-100); a single number runs one
  --seed N          the seed of the damage (default 1); a case gives the same bytes for the same seed
  --jobs N          cases at once (default 1)
  --time-limit S    seconds a case may take before it counts as hanging (default 20)
  --no-fork         run the cases in this process, one after the other, for a debugger
  --verbose         print every case, with what the game said when it refused the input
  --saved-runs      spoil one field of a slot's run in progress a case, in turn, and play the continued run on
  --place-scenes    the same for runs saved inside a place's scene: its track, and what the scene counts
  --help            show this

Prints each failing case with its folder, which keeps the damaged input, and a summary last. Exits with 1 if a case
crashed, hung, or broke a rule.
)";

enum class Kind { Save, Settings, Table, TextTable, Speech, RichText };

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Save: return "save";
    case Kind::Settings: return "settings";
    case Kind::Table: return "table";
    case Kind::TextTable: return "text-table";
    case Kind::Speech: return "speech";
    case Kind::RichText: return "rich-text";
  }
  return "";
}

struct Arguments {
  int firstCase = 1;
  int lastCase = 100;
  std::uint64_t seed = 1;
  int jobs = 1;
  int timeLimit = 20;
  bool fork = true;
  bool verbose = false;
  bool savedRuns = false;
  bool placeScenes = false;
  bool showHelp = false;
};

Arguments Parse(int argc, char** argv) {
  Arguments arguments;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    const auto number = [&]() -> int {
      const auto value = i + 1 < argc ? TryParseInt(argv[++i]) : std::nullopt;
      if (!value || *value < 0) throw std::runtime_error(option + " needs a number");
      return *value;
    };
    if (option == "--cases") {
      std::tie(arguments.firstCase, arguments.lastCase) = ParseRange(option, i + 1 < argc ? argv[++i] : "");
    } else if (option == "--seed") {
      arguments.seed = static_cast<std::uint64_t>(number());
    } else if (option == "--jobs") {
      arguments.jobs = std::max(1, number());
    } else if (option == "--time-limit") {
      arguments.timeLimit = std::max(1, number());
    } else if (option == "--verbose") {
      arguments.verbose = true;
    } else if (option == "--saved-runs") {
      arguments.savedRuns = true;
    } else if (option == "--place-scenes") {
      arguments.savedRuns = true;
      arguments.placeScenes = true;
    } else if (option == "--no-fork") {
      arguments.fork = false;
    } else if (option == "--help") {
      arguments.showHelp = true;
    } else {
      throw std::runtime_error("unknown option " + option);
    }
  }
  return arguments;
}

/// What the log said while a case ran.
struct Heard {
  std::mutex mutex;
  List<std::string> warnings;
  List<std::string> errors;
};
Heard heard;

void Listen(LogLevel level, std::string_view message) {
  if (level < LogLevel::Warning) return;
  const std::scoped_lock lock(heard.mutex);
  (level == LogLevel::Error ? heard.errors : heard.warnings).Add(std::string(message));
}

List<std::string> TakeHeard(List<std::string> Heard::* which) {
  const std::scoped_lock lock(heard.mutex);
  return std::exchange(heard.*which, {});
}

/// The outcome of one case: whether the loader took the input or refused it, and what rule it broke if any.
struct Verdict {
  bool refused = false;
  std::string fault;
  /// What the game said when it refused the input.
  std::string message;
};

/// A message that shows only what the standard library threw says nothing to a player or a modder.
bool IsClear(std::string_view message) {
  for (const std::string_view inner : {"basic_string", "vector", "map::", "bad_", "std::", "_M_", "stoi", "stod"}) {
    if (Contains(message, inner)) return false;
  }
  return !IsBlank(message);
}

/// The first message that mentions the path.
std::optional<std::string> Naming(const List<std::string>& messages, const std::string& path) {
  const int index = messages.FindIndex([&](const std::string& message) { return Contains(message, path); });
  return index >= 0 ? std::optional(messages[index]) : std::nullopt;
}

/// The files to spoil, read once before the cases.
struct Samples {
  List<std::string> saves;
  /// Slots whose run was saved inside a place's scene, one for each kind of scene that keeps a state.
  List<std::string> placeSceneSaves;
  std::string settings;
  std::string options;
  std::string identity;
  List<std::pair<std::string, std::string>> tables;
  List<std::pair<std::string, std::string>> textTables;
  List<std::string> speeches;
  List<std::string> richTexts;
};

void CollectTexts(const Json& value, List<std::string>& into, const auto& wanted) {
  if (value.IsText() && wanted(value.AsText())) into.Add(value.AsText());
  if (value.IsArray()) {
    for (const Json& item : value.Items()) CollectTexts(item, into, wanted);
  }
  if (value.IsObject()) {
    for (const Json::Member& member : value.Members()) CollectTexts(member.value, into, wanted);
  }
}

/// The shipped save with a run in progress, the same with that run twice in its history, and a fresh one.
List<std::string> SampleSaves() {
  const std::string shipped = Files::Read(PEBBLOR_SAMPLE_SAVE);
  const auto save = New<SaveData>(1);
  Archive::FromJson(Json::Parse(shipped), *save);
  for (int copies = 0; copies < 2; ++copies) {
    const auto past = New<RunRecord>();
    Archive::FromJson(Archive::ToJson(save->savedRun), *past);
    save->runHistory.Add(past);
  }
  save->BeforeSave();
  const auto fresh = New<SaveData>(2);
  fresh->BeforeSave();
  return {shipped, Archive::ToJson(save).Dump(), Archive::ToJson(fresh).Dump()};
}

Samples ReadSamples() {
  Samples samples;
  samples.saves = SampleSaves();
  const std::string sampleFolder = std::filesystem::path(PEBBLOR_SAMPLE_SAVE).parent_path().string();
  for (const std::string& path : Files::ListFiles(sampleFolder, ".json")) {
    if (Files::NameOf(path).starts_with(kPlaceSceneSamplePrefix)) samples.placeSceneSaves.Add(Files::Read(path));
  }
  samples.settings = Archive::ToJson(*New<SettingsData>()).Dump(2);
  samples.options = Archive::ToJson(*New<GameOptions>()).Dump();
  samples.identity = R"({"Id":"tester-7"})";
  for (const std::string& path : Files::ListFiles(Files::AssetPath("tables"), ".json")) {
    const std::string text = Files::Read(path);
    samples.tables.Add({Files::NameOf(path), text});
    const Json table = Json::Parse(text);
    CollectTexts(table, samples.speeches,
                 [](const std::string& text) { return Contains(text, SpeechRequest::kSpeechPageSeparator); });
    CollectTexts(table, samples.richTexts,
                 [](const std::string& text) { return Contains(text, "[") || Contains(text, "<"); });
  }
  for (const std::string& folder : Files::ListFolders(Files::AssetPath("texts"))) {
    for (const std::string& path : Files::ListFiles(folder, ".csv")) {
      samples.textTables.Add({Files::NameOf(folder) + "/" + Files::StemOf(path), Files::Read(path)});
    }
  }
  return samples;
}

const TextForm kCsvForm{",\"\n\r\\ ", {{"\"", "\""}, {"\n", ""}, {",", ""}, {"\"\"", ""}}};
const TextForm kSpeechForm{"|():,^~ AB*", {{"A(", ")"}, {"(", ")"}, {"a(b(", "))"}, {"|", ""}, {"A:", ""}}};
const TextForm kRichForm{"<>=/#%[] ",
                         {{"<b>", "</b>"},
                          {"<size=90%>", "</size>"},
                          {"<color=#ff0000>", "</color>"},
                          {"[b]", "[/b]"},
                          {"<", ""},
                          {"[", ""}}};

void ReplaceAsset(const std::string& path, const std::string& text) {
  Resources::Register(path, Unowned([path, text]() -> Ref<Asset> { return New<TextAsset>(path, text); }));
}

/// The game then starts on these files as it would for a player, and must show its menu without an error.
Verdict StartGame(Verdict verdict) {
  if (!verdict.fault.empty()) return verdict;
  LoadFirstScene(scene_names::kMainMenu);
  for (int frame = 0; frame < kMenuFrames; ++frame) RunFrame();
  if (const List<std::string> errors = TakeHeard(&Heard::errors); !errors.IsEmpty()) {
    verdict.fault = "an error once the game had started on it: " + errors.First();
  }
  return verdict;
}

/// Then, if the save holds a run in progress, the player continues it. A run that cannot go on must send the player
/// back to the menu, with an error that names the slot, a copy of the slot's bytes, and the slot without its run.
Verdict ContinueSavedRun(Verdict verdict) {
  const auto menu = FindObjectOfType<MainMenu>(/*includeInactive=*/true);
  if (!verdict.fault.empty() || !SaveManager::HasSavedRun() || !menu) return verdict;
  const int slot = SaveManager::currentSlot;
  const std::string path = SaveManager::SlotPath(slot);
  const std::string before = Files::Read(path);
  menu->ChooseContinue();
  for (int frame = 0; frame < kResumeFrames; ++frame) RunFrame();
  const List<std::string> errors = TakeHeard(&Heard::errors);
  if (errors.IsEmpty()) return verdict;
  const auto named = Naming(errors, path);
  if (!named || errors.Count() > 1) return {true, "an error once the saved run had been continued: " + errors.First()};
  if (!IsClear(*named)) return {true, "unclear error: " + *named};
  if (Files::TryRead(path + ".damaged") != before) return {true, "no copy of the slot was kept"};
  if (Scenes::ActiveName() != scene_names::kMainMenu) return {true, "the game did not go back to its menu"};
  SaveManager::FinishPendingWrites();
  const auto again = SaveManager::LoadAllSlots()[slot - 1];
  if (!again || again->savedRun) return {true, "the slot did not load without its run"};
  return {true, "", *named};
}

/// Options that make the menu take up a slot at once, as after a player's earlier session.
void ChooseSlotAtStart(int slot) {
  const auto options = New<GameOptions>();
  options->firstStart = false;
  options->tutorialDone = true;
  options->lastSlot = slot;
  Files::Write(SaveManager::FilePath(SaveManager::kOptionsFileName), Archive::ToJson(*options).Dump());
}

/// A slot that the loader refuses must be moved aside whole, with an error that names it; one that it takes must
/// load again after the game has written it back. The other two slots load as ever.
Verdict CheckSave(const std::string& damaged, const Samples& samples, Damager& damager) {
  const int slot = 1 + damager.Below(SaveManager::kSlotCount);
  const std::string path = SaveManager::SlotPath(slot);
  ChooseSlotAtStart(slot);
  for (int other = 1; other <= SaveManager::kSlotCount; ++other) {
    Files::Write(SaveManager::SlotPath(other), other == slot ? damaged : samples.saves.First());
  }
  Ref<SaveData> loaded;
  if (damager.OneIn(3)) {
    SaveManager::currentSlot = slot;
    loaded = SaveManager::LoadSlot();
  } else {
    const List<Ref<SaveData>> slots = SaveManager::LoadAllSlots();
    loaded = slots[slot - 1];
    for (int other = 1; other <= SaveManager::kSlotCount; ++other) {
      if (other != slot && (!slots[other - 1] || slots[other - 1]->slotNumber != other)) {
        return {false, fmt::format("slot {} did not load beside the damaged one", other)};
      }
    }
  }
  const List<std::string> errors = TakeHeard(&Heard::errors);
  const std::string aside = path + ".damaged";
  if (Files::Exists(aside)) {
    if (Files::Exists(path)) return {true, "the refused slot is still in its place"};
    if (Files::Read(aside) != damaged) return {true, "the refused slot's bytes were not kept"};
    const auto named = Naming(errors, path);
    if (!named) return {true, "the refused slot was moved aside without an error that names it"};
    if (!IsClear(*named)) return {true, "unclear error: " + *named};
    return {true, "", *named};
  }
  if (!Files::Exists(path) || Files::Read(path) != damaged) return {false, "the slot's file changed on reading"};
  if (!errors.IsEmpty()) return {false, "an error, though the slot loaded: " + errors.First()};
  SaveManager::SaveToSlot(loaded, slot);
  SaveManager::FinishPendingWrites();
  if (const auto again = SaveManager::LoadAllSlots()[slot - 1]; !again) {
    return {false, "the slot did not load after the game wrote it back: " + TakeHeard(&Heard::errors).First()};
  }
  return {false, ""};
}

/// What is wrong with the settings in use, once applied: a value that means nothing, or a volume that the mixer cannot
/// play. Empty when nothing is.
std::string SettingsInUseFault() {
  const auto settings = DisplaySettings::Instance()->settings;
  const auto mixer = AudioManager::Instance()->masterGroup->mixer;
  for (const std::string_view level : {AudioManager::kMasterVolumeParam, AudioManager::kMusicVolumeParam,
                                       AudioManager::kEffectsVolumeParam, AudioManager::kChannel3VolumeParam}) {
    if (const float decibels = mixer->GetFloat(level); !(decibels <= 0)) {
      return fmt::format("the mixer's {} is {} dB", level, decibels);
    }
  }
  if (!(settings->fieldOfView > 0 && settings->fieldOfView < kStraightAngle)) {
    return fmt::format("a field of view of {} degrees is in use", settings->fieldOfView);
  }
  if (settings->languageIndex < 0 || settings->languageIndex >= SettingsData::kLanguageCount) {
    return fmt::format("the language {} is in use", settings->languageIndex);
  }
  return "";
}

/// A settings, options or identity file that is no JSON must be refused with a warning that names it. Only the
/// settings are written afresh in its place, and must then read back without one; the others stay as they were. The
/// settings in use must make sense whatever the file held.
Verdict CheckSettings(const std::string& damaged, std::string_view fileName, const std::function<void()>& load) {
  const std::string path = SaveManager::FilePath(fileName);
  Files::Write(path, damaged);
  load();
  if (fileName == SaveManager::kSettingsFileName) {
    if (const std::string fault = SettingsInUseFault(); !fault.empty()) return {false, fault};
  }
  SaveManager::FinishPendingWrites();
  for (int frame = 0; frame < kSettlingFrames; ++frame) RunFrame();
  const List<std::string> warnings = TakeHeard(&Heard::warnings);
  const auto named = Naming(warnings, path);
  if (!Json::TryParse(damaged) && !named) return {true, "refused without a warning that names the file"};
  if (named && !IsClear(*named)) return {true, "unclear warning: " + *named};
  if (fileName != SaveManager::kSettingsFileName) {
    const std::string fault = Files::Read(path) == damaged ? "" : "the file changed, though nothing writes it";
    return {named.has_value(), fault, named.value_or("")};
  }
  load();
  if (const List<std::string> again = TakeHeard(&Heard::warnings); !again.IsEmpty()) {
    return {true, "what the game wrote in its place did not read back: " + again.First()};
  }
  return {named.has_value(), "", named.value_or("")};
}

void ApplySettings() {
  DisplaySettings::Instance()->Apply();
  // The language that the settings choose decides which texts the tables load.
  GameDataRoot::Instance()->ReloadUiTexts();
}

void LoadOptions() { (void)SaveManager::LoadGameOptions(); }

/// A table that cannot load must say so in an error that names it.
Verdict RefuseTable(const Error& error, const std::string& assetPath) {
  const std::string message = error.what();
  if (!Contains(message, Files::NameOf(assetPath))) return {true, "an error that names no file: " + message};
  return {true, IsClear(message) ? "" : "unclear error: " + message, message};
}

/// Tables that load must also carry the game to its menu. The start reads them again in the language of the settings,
/// which may reach a damaged text that the first load passed over; then the game ends, saying why.
Verdict LoadTablesWith(const std::string& assetPath, const std::string& damaged) {
  ReplaceAsset(assetPath, damaged);
  try {
    GameDataRoot::Instance()->LoadAll();
    return StartGame({});
  } catch (const Error& error) {
    return RefuseTable(error, assetPath);
  }
}

Verdict CheckSpeech(const std::string& damaged) {
  const auto request = New<SpeechRequest>(damaged);
  const bool spoken = request->PrepareAndCheck();
  for (const Ref<SpeechPage>& page : request->pages) {
    (void)page->PickVoiceVariant();
    (void)page->SpeakerKey();
  }
  return {!spoken, ""};
}

Verdict CheckRichText(const std::string& damaged) {
  TextStyle style;
  for (const std::string& text : {GameUtils::ReplaceTextTokens(damaged), GameUtils::ReplaceTextTokensAlt(damaged)}) {
    const std::vector<StyledCharacter> characters = ParseRichText(text, style);
    (void)TextLayout::Fit(characters, style, kTextBox);
  }
  return {false, ""};
}

// Saved runs ---------------------------------------------------------------------------------------------------------

const List<RunDamage>& RunDamages(bool placeScenes) {
  static const List<RunDamage> onTheMap = SavedRunDamages();
  static const List<RunDamage> inPlaceScenes = PlaceSceneDamages();
  return placeScenes ? inPlaceScenes : onTheMap;
}

const RunDamage& RunDamageOf(int number, const Arguments& arguments) {
  const List<RunDamage>& damages = RunDamages(arguments.placeScenes);
  if (arguments.placeScenes) number /= kPlaceSceneSamples;
  return damages[number % damages.Count()];
}

bool IsPastTheRun() {
  const std::string_view scene = Scenes::ActiveName();
  return scene == scene_names::kMainMenu || scene == scene_names::kPerkShop;
}

/// A continued run that the game took must go on as a player plays it: to a map choice one stop further on, or to its
/// end. Given up there, it must lead through its result to the scene after the run.
Verdict PlayContinuedRun(Verdict verdict, int seed) {
  if (!verdict.fault.empty() || verdict.refused || Scenes::ActiveName() != scene_names::kRun) return verdict;
  const int resumedAt = RunManager::Instance()->level;
  const auto wentOn = [resumedAt] {
    const Ref<RunRecord> saved = SaveManager::GetSavedRun();
    return !RunManager::HasInstance() || !RunManager::Instance()->isActive || (saved && saved->level > resumedAt);
  };
  ScriptedPlayer player({}, seed);
  if (!player.PlayOn(wentOn)) return {false, fmt::format("the continued run stuck in {}", Scenes::ActiveName())};
  if (RunManager::HasInstance() && RunManager::Instance()->isActive) RunManager::Instance()->EndRun(false);
  if (!player.PlayOn(IsPastTheRun)) return {false, "the continued run's end did not lead on"};
  if (const List<std::string> errors = TakeHeard(&Heard::errors); !errors.IsEmpty()) {
    return {false, "an error as the continued run went on: " + errors.First()};
  }
  return verdict;
}

/// One field of a shipped run in progress spoilt; the game is started on it, the run continued and played on.
Verdict RunSavedRunCase(int number, const Arguments& arguments, Damager& damager, const Samples& samples,
                        const std::string& folder) {
  const List<std::string>& sources = arguments.placeScenes ? samples.placeSceneSaves : samples.saves;
  if (arguments.placeScenes && sources.Count() != kPlaceSceneSamples) {
    return {false, fmt::format("{} samples of runs in a place's scene, not {}", sources.Count(), kPlaceSceneSamples)};
  }
  Json slot = Json::Parse(arguments.placeScenes ? sources[number % sources.Count()] : sources.First());
  RunDamageOf(number, arguments).spoil(*slot.Find("SavedRun"));
  const std::string damaged = slot.Dump();
  Files::Write(Files::Combine(folder, kInputFile), damaged);
  return PlayContinuedRun(ContinueSavedRun(StartGame(CheckSave(damaged, samples, damager))), number);
}

Verdict RunCase(int number, const Arguments& arguments, const Samples& samples, const std::string& folder) {
  Damager damager(arguments.seed * kSeedStride + static_cast<std::uint64_t>(number));
  const auto kind = static_cast<Kind>(number % kKindCount);
  const auto damage = static_cast<Damage>(number / kKindCount % kDamageCount);
  Files::SetDataFolder(folder);
  if (arguments.savedRuns) return RunSavedRunCase(number, arguments, damager, samples, folder);
  const auto keep = [&](const std::string& damaged) {
    Files::Write(Files::Combine(folder, kInputFile), damaged);
    return damaged;
  };
  switch (kind) {
    case Kind::Save: {
      const std::string damaged = keep(damager.DamageJson(damager.Pick(samples.saves), damage));
      return ContinueSavedRun(StartGame(CheckSave(damaged, samples, damager)));
    }
    case Kind::Settings: {
      const int which = damager.Below(3);
      if (which == 0) BuildAudioManager();
      const std::string& sample = which == 0 ? samples.settings : which == 1 ? samples.options : samples.identity;
      const std::string damaged = keep(damager.DamageJson(sample, damage));
      if (which == 0) return StartGame(CheckSettings(damaged, SaveManager::kSettingsFileName, ApplySettings));
      if (which == 1) return StartGame(CheckSettings(damaged, SaveManager::kOptionsFileName, LoadOptions));
      return StartGame(CheckSettings(damaged, SaveManager::kIdentityFileName, SaveManager::CheckIdentity));
    }
    case Kind::Table: {
      const auto& [name, text] = damager.Pick(samples.tables);
      return LoadTablesWith(fmt::format("tables/{}", name), keep(damager.DamageJson(text, damage)));
    }
    case Kind::TextTable: {
      const auto& [name, text] = damager.Pick(samples.textTables);
      GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::Korean);
      return LoadTablesWith(fmt::format("texts/{}", name), keep(damager.DamageText(text, damage, kCsvForm)));
    }
    case Kind::Speech:
      return CheckSpeech(keep(damager.DamageText(damager.Pick(samples.speeches), damage, kSpeechForm)));
    case Kind::RichText:
      return CheckRichText(keep(damager.DamageText(damager.Pick(samples.richTexts), damage, kRichForm)));
  }
  return {};
}

std::string CaseName(int number, const Arguments& arguments) {
  if (arguments.savedRuns) {
    const RunDamage& damage = RunDamageOf(number, arguments);
    if (arguments.placeScenes) {
      return fmt::format("case {} (run in a place's scene, sample {}, {} {})", number, number % kPlaceSceneSamples + 1,
                         damage.field, damage.how);
    }
    return fmt::format("case {} (saved run, {} {})", number, damage.field, damage.how);
  }
  return fmt::format("case {} ({}, {})", number, KindName(static_cast<Kind>(number % kKindCount)),
                     DamageName(static_cast<Damage>(number / kKindCount % kDamageCount)));
}

/// Runs a case where it stands, and writes its verdict into its folder: refused or taken, then the fault if any.
int RunAndRecord(int number, const Arguments& arguments, const Samples& samples, const std::string& folder) {
  Files::CreateFolder(folder);
  Verdict verdict;
  try {
    verdict = RunCase(number, arguments, samples, folder);
  } catch (const std::exception& escaped) {
    verdict = {true, fmt::format("an exception escaped the loader: {}", escaped.what())};
  }
  Files::Write(Files::Combine(folder, kVerdictFile),
               fmt::format("{}\n{}\n{}", verdict.refused ? "refused" : "taken", verdict.fault, verdict.message));
  return verdict.fault.empty() ? EXIT_SUCCESS : kFault;
}

struct Tally {
  int cases = 0;
  int crashes = 0;
  int hangs = 0;
  int faults = 0;
  std::map<std::string, std::pair<int, int>> refusedAndTaken;
};

/// Reads what a finished child left, and says what went wrong, if anything.
void Judge(int number, int status, const std::string& folder, const Arguments& arguments, Tally& tally) {
  ++tally.cases;
  const std::string verdictPath = Files::Combine(folder, kVerdictFile);
  const std::optional<std::string> verdict = Files::TryRead(verdictPath);
  std::string problem;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
    ++tally.hangs;
    problem = fmt::format("hung (over {} s)", arguments.timeLimit);
  } else if (WIFSIGNALED(status)) {
    ++tally.crashes;
    problem = fmt::format("crashed ({})", strsignal(WTERMSIG(status)));
  } else if (!verdict) {
    ++tally.crashes;
    problem = fmt::format("ended with {} before its verdict", WEXITSTATUS(status));
  } else {
    const auto lines = Split(*verdict, '\n');
    const std::string kind(arguments.placeScenes ? "place-scene"
                           : arguments.savedRuns ? "saved-run"
                                                 : KindName(static_cast<Kind>(number % kKindCount)));
    auto& [refused, taken] = tally.refusedAndTaken[kind];
    ++(lines.First() == "refused" ? refused : taken);
    if (lines.Count() > 1 && !lines[1].empty()) {
      ++tally.faults;
      problem = lines[1];
    }
    if (arguments.verbose && problem.empty()) {
      const size_t messageStart = verdict->find('\n', verdict->find('\n') + 1);
      const std::string said = messageStart == std::string::npos ? "" : verdict->substr(messageStart + 1);
      fmt::print("{}: {}{}\n", CaseName(number, arguments), lines.First(), said.empty() ? "" : ": " + said);
    }
  }
  if (problem.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return;
  }
  fmt::print("{}: {}; the input is in {}\n", CaseName(number, arguments), problem, folder);
  std::fflush(stdout);
}

void RunForked(const Arguments& arguments, const Samples& samples, const std::string& root, Tally& tally) {
  std::map<pid_t, int> running;
  const auto folderOf = [&](int number) { return Files::Combine(root, fmt::format("case-{}", number)); };
  for (int next = arguments.firstCase; next <= arguments.lastCase || !running.empty();) {
    if (next <= arguments.lastCase && static_cast<int>(running.size()) < arguments.jobs) {
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error(fmt::format("cannot fork: {}", std::strerror(errno)));
      if (child == 0) {
        alarm(static_cast<unsigned>(arguments.timeLimit));
        _exit(RunAndRecord(next, arguments, samples, folderOf(next)));
      }
      running[child] = next++;
      continue;
    }
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    if (ended < 0) throw std::runtime_error(fmt::format("cannot wait: {}", std::strerror(errno)));
    const int number = running.at(ended);
    running.erase(ended);
    Judge(number, status, folderOf(number), arguments, tally);
  }
}

void RunHere(const Arguments& arguments, const Samples& samples, const std::string& root, Tally& tally) {
  for (int number = arguments.firstCase; number <= arguments.lastCase; ++number) {
    const std::string folder = Files::Combine(root, fmt::format("case-{}", number));
    const int code = RunAndRecord(number, arguments, samples, folder);
    Judge(number, W_EXITCODE(code, 0), folder, arguments, tally);
    ResetEngine();
    GameDataRoot::Instance()->LoadAll();
  }
}

int Main(int argc, char** argv) {
  Arguments arguments;
  if (const auto exitCode = ReadCommandLine("pebblor-damaged-inputs", kUsage, &Parse, argc, argv, arguments))
    return *exitCode;
  Log::SetTerminalLevel(LogLevel::Off);
  Log::AddListener(&Listen);
  Fonts::Use(theme::kFonts);
  RegisterScenes();
  const std::string root =
      Files::Combine(std::filesystem::temp_directory_path().string(), fmt::format("pebblor-damage-{}", getpid()));
  Files::SetDataFolder(Files::Combine(root, "samples"));
  GameDataRoot::Instance()->LoadAll();
  const Samples samples = ReadSamples();
  (void)TakeHeard(&Heard::warnings);
  (void)TakeHeard(&Heard::errors);

  const auto start = std::chrono::steady_clock::now();
  Tally tally;
  (arguments.fork ? RunForked : RunHere)(arguments, samples, root, tally);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  for (const auto& [kind, counts] : tally.refusedAndTaken) {
    fmt::print("{}: refused={} taken={}\n", kind, counts.first, counts.second);
  }
  fmt::print("cases={} crashes={} hangs={} faults={} seconds={:.1f}\n", tally.cases, tally.crashes, tally.hangs,
             tally.faults, seconds);
  ResetEngine();
  const bool failed = tally.crashes + tally.hangs + tally.faults > 0;
  std::error_code ignored;
  if (!failed) std::filesystem::remove_all(root, ignored);
  return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace pebblor

int main(int argc, char** argv) { return pebblor::Main(argc, argv); }
