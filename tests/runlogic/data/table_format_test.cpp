/*
 * Checks how the game's data tables and config assets turn JSON and translated texts into rows,
 * and what they do with faulty input. A test puts its own text in the place of an asset, calls the
 * loader, and then looks rows up or expects an Error whose message names the culprit. A
 * replacement counts from the next load on, so it has to come before the load it is meant for. The
 * loaded rows sit in static tables, so a table that others link to, such as the die faces, is
 * loaded before those that refer to it. ReplaceRecords fills in columns a record leaves out, while
 * ReplaceAsset hands the text over as it stands, which the tests about missing columns rely on.
 */
#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/frame.h"
#include "runlogic/data/config/board_configs.h"
#include "runlogic/data/config/color_palette.h"
#include "runlogic/data/config/config_asset_registry.h"
#include "runlogic/data/config/ui_configs.h"
#include "runlogic/data/dice/die_catalogue.h"
#include "runlogic/data/dice/die_face_table.h"
#include "runlogic/data/encounters/challenge_table.h"
#include "runlogic/data/encounters/path_tables.h"
#include "runlogic/data/format/table_audit.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/data/items/gear_table.h"
#include "runlogic/data/progress/unlock_keys.h"
#include "runlogic/data/progress/unlock_table.h"
#include "runlogic/data/run/command_template_table.h"
#include "runlogic/data/table_fixture.h"
#include "runlogic/data/texts/codex_table.h"
#include "runlogic/data/texts/dialogue_table.h"
#include "runlogic/data/texts/info_card_table.h"
#include "runlogic/data/texts/keyword_table.h"
#include "runlogic/data/texts/title_tables.h"
#include "runlogic/framework/game_language.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/framework/scene_change/scene_loader.h"
#include "runlogic/framework/scene_change/scene_names.h"
#include "runlogic/framework/scene_change/scene_transition.h"
#include "runlogic/rules/status_kind.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/ui/framework/transition_overlay.h"
#include "scenes/audio/audio_setup.h"

namespace pebblor {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Six face columns without a trailing comma, chosen to cover three ways an id can turn out. Faces
// 1 and 2 are counted as one kind although the second id has a "~" in it, face 3 links to nothing
// that can be found, and faces 4 to 6 are alike. A die with these faces therefore counts 2 and 3,
// five faces in all.
constexpr const char* kSixFaces =
    R"("face1":{"rel":[{"id":"plain-ember"}]},"face2":{"rel":[{"id":"plain-~ember"}]},"face3":{"rel":[{"id":"none"}]},
       "face4":{"rel":[{"id":"plain-dew"}]},"face5":{"rel":[{"id":"plain-dew"}]},"face6":{"rel":[{"id":"plain-dew"}]})";

// The id doubles as the text of the "name" column, by which GetByName finds the die. The text in
// more is pasted straight after the last face, so it must be empty or begin with a comma. Nothing
// is escaped here, so quotes or backslashes in the arguments must already be valid inside JSON.
std::string DieRecord(std::string_view id, std::string_view title, std::string_view more = "") {
  return fmt::format(
      R"({{"id":"{0}","cols":{{"name":{{"text":[{{"s":"{0}"}}]}},"title":{{"text":[{{"s":"{1}"}}]}},{2}{3}}}}})", id,
      title, kSixFaces, more);
}

TEST(TableFormat, AFailedLoadSaysWhereAndWhy) {
  // Each error is only a part of the whole message, so the wording around it may change freely. A
  // record without an id is named by its place, counted from 1. For text that isn't JSON at all,
  // the case asks for no more than ": ", which leaves the parser's own words open.
  const struct {
    const char* file;
    const char* error;
  } cases[] = {
      {R"([{"id":"a","cols":{"key":{}}}])", R"(record "a", column "title": the column is missing)"},
      // A first record is a row like any other, and lends the next ones nothing.
      {R"([{"id":"*","cols":{"key":{},"title":{},"dweller":{"is":false}}},{"id":"a","cols":{"key":{}}}])",
       R"(record "a", column "title": the column is missing)"},
      {R"([{"id":"a","cols":{"key":{},"title":{},"dweller":{"is":null}}}])",
       R"("dweller": the column must not be empty)"},
      {R"([{"id":"a","cols":{"key":{"num":3}}}])", R"(column "key": the column must be of the kind "text")"},
      {R"([{"id":"a"}])", R"(record "a": it has no "cols")"},
      {R"([{"cols":{}}])", R"(record 1: it has no "id")"},
      {"{}", "a list of records"},
      {"[{", ": "},
  };
  // The first load runs on the tables as they are and must succeed, since an exception here would
  // end the test. The cases then break one file in turn, each replacing the text of the case
  // before.
  const auto root = GameDataRoot::Instance();
  root->LoadAll();
  for (const auto& [file, error] : cases) {
    ReplaceAsset("tables/unlock_groups.json", file);
    EXPECT_THAT([&] { root->LoadAll(); }, ThrowsMessage<Error>(HasSubstr(error)));
    // The reason is kept by the application as well as thrown, and it must name the file in
    // addition to the fault. IsLoaded has to be false after each failure, even though an earlier
    // load went through.
    EXPECT_THAT(Application::FailureReason(), AllOf(HasSubstr("tables/unlock_groups.json"), HasSubstr(error)));
    EXPECT_FALSE(root->IsLoaded());
  }
}

TEST(TableFormat, ABrokenTableStopsTheSceneChangeAndTheGame) {
  // The empty "cols" must reach the loader as written, hence ReplaceAsset: ReplaceRecords could
  // add the very column whose absence is to be reported.
  ReplaceAsset("tables/relics.json", R"([{"id":"a","cols":{}}])");
  // The expectation is set before the scene change starts, because the error comes up while the
  // frames run below and not from a call made in this test.
  ExpectError(R"(tables/relics.json, record "a", column "include")");
  BuildAudioManager(nullptr);
  const auto loader = GameObject::Create("Loader")->AddComponent<SceneLoader>();
  loader->loadingOverlay = GameObject::Create("Overlay")->AddComponent<TransitionOverlay>();
  loader->loadingOverlay->animator = loader->GetGameObject()->AddComponent<Animator>();
  // Activation is allowed before the request is made, so that the broken table is the one thing
  // left to hold the scene change back during the two seconds that follow.
  loader->AllowActivation();
  SceneTransition::SetRequest({.sceneName = std::string(scene_names::kPerkShop)});
  RunSeconds(2);

  EXPECT_TRUE(loader) << "the scene was replaced";
  EXPECT_FALSE(GameDataRoot::Instance()->IsLoaded());
  EXPECT_TRUE(Application::IsQuitRequested());
}

// Three dice go in and one comes out. "~a" counts as the same id as "a" and comes second, so the
// first row stays, and "b" is left out by its "include" column. None of this throws; the faults go
// to the audit instead.
TEST(TableFormat, UnknownAndRepeatedIdsArePassedOverButAudited) {
  DieFaceTable::Load();
  ReplaceRecords("dice", DieRecord("a", "First", R"(,"clas":{},"item":{"opt":{"name":"ember"}})") + "," +
                             DieRecord("~a", "Second") + "," + DieRecord("b", "Draft", R"(,"include":{"is":false})"));
  // The audit begins after the faces are loaded, so the exact list of findings below is about the
  // dice alone.
  const TableAudit audit;
  DieCatalogue::Load();

  ASSERT_EQ(DieCatalogue::definitions.Count(), 1);
  const auto die = DieCatalogue::GetByName("a");
  EXPECT_EQ(die->title, "First");
  // "ember" is no option the "item" column knows, so the status keeps its default and the name is
  // reported.
  EXPECT_EQ(die->statusKind, StatusKind::None);
  EXPECT_THAT(die->CountFaces().Map([](const FaceCount& counted) { return counted.count; }), ElementsAre(2, 3));
  // The order shows how the load proceeds. Row "a" gives face3 and "ember", then "~a" gives face3
  // again, so a row is read in full before its id is found to be taken. The unread column "clas"
  // is reported after the rows' own findings. The filtered row "b" has the same bad face3 but adds
  // no third finding.
  EXPECT_THAT(audit.findings, ElementsAre(HasSubstr("face3"), HasSubstr("\"ember\""), HasSubstr("face3"),
                                          HasSubstr("\"clas\" is never read"), HasSubstr("the id is taken")));
}

TEST(DieCatalogue, TextsLoseTheirLeadingBreaksThenSpacesAndFacesNameWhatTheyLinkTo) {
  // Builds a face whose id, title and key are the same text. An empty linked gives an empty
  // relation list, which is how the chain x to y to z ends at z.
  const auto face = [](std::string_view id, std::string_view linked) {
    return fmt::format(R"({{"id":"{}","cols":{{"title":{{"title":[{{"s":"{}"}}]}},"key":{{"text":[{{"s":"{}"}}]}},
        "linked":{{"rel":[{}]}}}}}})",
                       id, id, id, linked.empty() ? "" : fmt::format(R"({{"id":"{}"}})", linked));
  };
  ReplaceRecords("die_faces", face("x", "y") + "," + face("y", "z") + "," + face("z", ""));
  DieFaceTable::Load();
  std::string faces;
  // Every entry ends in a comma, so the text can be pasted directly before another column, as both
  // records below do. Faces 1 to 3 become x and faces 4 to 6 become z.
  for (int number = 1; number <= DieCatalogue::kFaceCount; ++number)
    faces += fmt::format(R"("face{}":{{"rel":[{{"id":"{}"}}]}},)", number, number <= 3 ? "x" : "z");
  ReplaceRecords("die_upgrades",
                 fmt::format(R"({{"id":"up","cols":{{"number":{{"num":1}},{}"include":{{"is":true}}}}}})", faces));
  // The upgrades are loaded before the dice because the die links to "up" by its id, just as the
  // faces had to come before both.
  DieCatalogue::LoadUpgrades();
  ReplaceRecords("dice", fmt::format(R"({{"id":"a","cols":{{"name":{{"text":[{{"s":"a"}}]}},"title":{{"text":[]}},{}
      "description":{{"text":[{{"s":"\n\n  Heavy"}}]}},"extraText":{{"text":[{{"s":"  \nLight"}}]}},
      "upgrades":{{"rel":[{{"id":"up"}}]}}}}}})",
                                     faces));
  DieCatalogue::Load();

  const auto die = DieCatalogue::GetByName("a");
  // Breaks are stripped first and spaces second, once each. "\n\n  Heavy" loses both and becomes
  // "Heavy", but "  \nLight" starts with spaces, so no break is stripped, the spaces go, and the
  // break behind them stays.
  EXPECT_EQ(die->description, "Heavy");
  EXPECT_EQ(die->extraDescription, "\nLight");
  // The die and its upgrade have the same faces, yet their lists differ: the die's holds y and z,
  // the upgrade's only y. Three faces link to y, but it is listed once.
  EXPECT_THAT(IdsOf(die->ListLinkedFaces()), ElementsAre("y", "z"));
  EXPECT_THAT(IdsOf(die->GetUpgrade(1)->ListLinkedFaces()), ElementsAre("y"));
}

TEST(DieCatalogue, DrawsDistinctClassesAndCategories) {
  // Asking for as many as there are makes the result certain despite the random draw: a single
  // repeat would push out one of the five classes. The order is left open. The eight categories
  // below work the same way.
  EXPECT_THAT(DieCatalogue::PickRandomClasses(5),
              testing::UnorderedElementsAre(DieClass::Flint, DieClass::Slate, DieClass::Quartz, DieClass::Amber,
                                            DieClass::Geode));
  EXPECT_TRUE(DieCatalogue::PickRandomClasses(0).IsEmpty());
  using enum DieCategory;
  EXPECT_THAT(DieCatalogue::PickRandomCategories(8),
              testing::UnorderedElementsAre(Thrower, Mover, Gatherer, Sealer, Roller, Summoner, Trader, Helper));
}

TEST(GearTable, KeepsOnlyFinishedGearAndPricesTheAllCoinsGearAtTheRunsCoins) {
  // The text in more follows the last column directly, so it has to start with a comma.
  const auto gear = [](std::string_view id, std::string_view more) {
    return fmt::format(
        R"({{"id":"{0}","cols":{{"title":{{"title":[{{"s":"{0}"}}]}},"key":{{"text":[{{"s":"{0}"}}]}}{1}}}}})", id,
        more);
  };
  ReplaceRecords("gear", gear("plain", R"(,"price":{"num":4})") + "," +
                             gear("all", R"(,"price":{"num":999},"notInPool":{"is":true})") + "," +
                             gear(GearTable::kBoundGearId, R"(,"notInPool":{"is":true})") + "," +
                             gear("unreleased", R"(,"released":{"is":false})"));
  GearTable::Load();
  // The coins are set after the load, so a price of 37 can only come from asking the run when
  // GetPrice is called, not from a value stored while loading.
  RunManager::Instance()->coins = 37;

  // A row whose "released" is false never enters the table, so looking it up gives an empty
  // reference.
  EXPECT_FALSE(GearTable::Get("unreleased"));
  EXPECT_EQ(GearTable::Get("plain")->GetPrice(), 4);
  EXPECT_EQ(GearTable::Get("plain")->category, GearCategory::None);
  const auto all = GearTable::Get("all");
  // The price of 999 is not charged as a number: the row is marked as costing all coins, and
  // GetPrice returns the 37 the run holds. The price of 4 above is returned unchanged.
  EXPECT_TRUE(all->priceIsAllCoins);
  EXPECT_EQ(all->GetPrice(), 37);
  EXPECT_EQ(all->category, GearCategory::Unique);
  // This row has "notInPool" set just like "all", but its id decides first and makes it Bound
  // instead of Unique.
  EXPECT_EQ(GearTable::Get(GearTable::kBoundGearId)->category, GearCategory::Bound);
}

TEST(DialogueTable, ADialogueIsFoundByNameAmongTheRowsWhoseConditionHolds) {
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::German);
  // Both rows bear the name "Guide", so only the condition and the row order tell them apart. The
  // title of "a" comes in two pieces that are joined to "Old guide", and its condition is given as
  // a JSON object in the place where text normally stands.
  ReplaceRecords("dialogues", R"({"id":"a","cols":{"name":{"text":[{"s":"Guide"}]},
      "title":{"title":[{"s":"Old "},{"s":"guide"}]},
      "condition":{"text":[{"s":{"var":"met","op":"equals","value":"true"}}]}}},
    {"id":"b","cols":{"name":{"text":[{"s":"Guide"}]},"title":{"title":[{"s":"Guide"}]}}})");
  // Only "b" has a translated line, so "a" keeps the title from its own record even in German. The
  // translated title stands under the header "text".
  ReplaceAsset("texts/German/dialogues", "id,text\nb,Führer\n");
  DialogueTable::LoadDialogues();

  // While "met" is unset, the condition of "a" fails and "b" is found. Passing true ignores
  // conditions, so the first row of that name wins. Once the variable is "true", "a" wins without
  // the flag too. Names are compared with their case, so "guide" finds nothing.
  EXPECT_EQ(DialogueTable::FindDialogue("Guide", false)->title, "Führer");
  EXPECT_EQ(DialogueTable::FindDialogue("Guide", true)->title, "Old guide");
  RunManager::Instance()->SetVariable("met", "true");
  EXPECT_EQ(DialogueTable::FindDialogue("Guide", false)->title, "Old guide");
  EXPECT_FALSE(DialogueTable::FindDialogue("guide", true));
}

TEST(CommandTemplateTable, TheSecondVariantOfADieChoiceIsItsOwnTypeAndATemplatesTextComparesCounts) {
  const auto content = [](std::string_view id, std::string_view kind, std::string_view more) {
    return fmt::format(R"({{"id":"{}","cols":{{"kind":{{"rel":[{{"id":"{}"}}]}}{}}}}})", id, kind, more);
  };
  // The value lands inside a JSON string, which is why the callers write their inner quotes as \"
  // within raw strings. The leading comma lets the result be appended to the "kind" column.
  const auto text = [](std::string_view column, std::string_view value) {
    return fmt::format(R"(,"{}":{{"text":[{{"s":"{}"}}]}})", column, value);
  };
  ReplaceRecords("command_templates",
                 content("second", "Kind17", text("params", R"(variant:\"second\",amount:2)")) + "," +
                     content("first", "Kind17", text("params", R"(variant:\"first\")")) + "," +
                     content("bare", "Kind17", "") + "," +
                     content("few", "nothing", text("text", R"(subject:\"dice\",op:\"less\",number:3)")) + "," +
                     content("odd", "nothing", text("text", R"(subject:\"dice\",op:\"about\",number:3)")));
  CommandTemplateTable::LoadTemplates();

  // Three rows share the kind Kind17, and only the variant "second" moves one on to Kind18. The
  // variant "first" and a row with no params at all both stay at Kind17.
  EXPECT_EQ(CommandTemplateTable::GetTemplate("second")->type, CommandType::Kind18);
  EXPECT_EQ(CommandTemplateTable::GetTemplate("second")->amount, 2);
  EXPECT_EQ(CommandTemplateTable::GetTemplate("first")->type, CommandType::Kind17);
  EXPECT_EQ(CommandTemplateTable::GetTemplate("bare")->type, CommandType::Kind17);
  // A template without a text has no condition to fail, so it counts as met. "few" is met because
  // the run has fewer than 3 dice here, whereas the unknown operator "about" makes "odd" unmet
  // rather than raising an error.
  EXPECT_TRUE(CommandTemplateTable::GetTemplate("bare")->IsConditionMet());
  EXPECT_EQ(CommandTemplateTable::GetTemplate("few")->type, CommandType::None);
  EXPECT_TRUE(CommandTemplateTable::GetTemplate("few")->IsConditionMet());
  EXPECT_FALSE(CommandTemplateTable::GetTemplate("odd")->IsConditionMet());
}

TEST(DialogueTable, ARemarkIsPickedAmongThoseOfItsSituation) {
  const auto remark = [](std::string_view id, std::string_view situation) {
    return fmt::format(
        R"({{"id":"{}","cols":{{"text":{{"text":[{{"s":"{}"}}]}},"die":{{"text":[]}},"situation":{{"opt":{{"name":"{}"}}}}}}}})",
        id, id, situation);
  };
  ReplaceRecords("die_remarks", remark("full", "PartyFull") + "," + remark("pair", "PartyOfTwo") + "," +
                                    remark("other pair", "PartyOfTwo"));
  DialogueTable::LoadDieRemarks();

  // The pick may fall on either of the two PartyOfTwo rows, so the check is repeated ten times and
  // looks at the situation, not at the text. PartyFull has one row, whose text is therefore
  // certain.
  for (int pick = 0; pick < 10; ++pick) {
    EXPECT_EQ(DialogueTable::PickRemark(RemarkSituation::PartyFull)->text, "full");
    EXPECT_EQ(DialogueTable::PickRemark(RemarkSituation::PartyOfTwo)->situation, RemarkSituation::PartyOfTwo);
  }
  // A situation without rows gives an empty reference, which callers have to allow for.
  EXPECT_FALSE(DialogueTable::PickRemark(RemarkSituation::LoneQuartz));
}

TEST(TableFormat, AValueThatIsAbsentOrEmptyKeepsItsDefault) {
  // Sets an absent value, a null and a real zero side by side. The first two keep the default
  // count of 1, while 0 is a value and must replace it.
  ReplaceRecords("info_cards", R"({"id":"absent","cols":{"title":{},"description":{},"count":{}}},
                                  {"id":"empty","cols":{"title":{},"description":{},"count":{"num":null}}},
                                  {"id":"zero","cols":{"title":{},"description":{},"count":{"num":0}}})");
  // Writing the columns as {} keeps ReplaceRecords from filling them in, since it only adds
  // columns that a record doesn't have. The loader thus meets them present but empty.
  ReplaceRecords("dice", DieRecord("a", "A", R"(,"class":{},"item":{})"));
  // A calculated column can be empty at two depths: the "calc" itself may be null or {}, or the
  // value inside it may be null. Each of these leaves goalValue at 1 or the title at "", and only
  // the row "two" changes them.
  ReplaceRecords("challenges", R"({"id":"absent","cols":{"goalValue":{"calc":{}},"name":{"calc":null}}},
                                  {"id":"empty","cols":{"goalValue":{"calc":{"num":null}},"name":{"calc":{}}}},
                                  {"id":"two","cols":{"goalValue":{"calc":{"num":2}},"name":{"calc":{"str":"Two"}}}})");
  DieFaceTable::Load();
  EXPECT_NO_THROW(InfoCardTable::Load());
  EXPECT_NO_THROW(DieCatalogue::Load());
  EXPECT_NO_THROW(ChallengeTable::Load());
  EXPECT_THAT(ChallengeTable::challenges.Rows().Map([](const auto& challenge) { return challenge->goalValue; }),
              ElementsAre(1, 1, 2));
  EXPECT_THAT(ChallengeTable::challenges.Rows().Map([](const auto& challenge) { return challenge->displayTitle; }),
              ElementsAre("", "", "Two"));

  EXPECT_THAT(InfoCardTable::cards.Rows().Map([](const Ref<InfoCard>& card) { return card->count; }),
              ElementsAre(1, 1, 0));
  EXPECT_EQ(DieCatalogue::GetByName("a")->statusKind, StatusKind::None);
}

TEST(TableFormat, ARecordThatAFilterPassesOverNeedsNoId) {
  DieFaceTable::Load();
  // The filter is applied before the id is asked for. With "include" false the first record is
  // skipped, whereas a record without an id that is kept makes the load fail.
  ReplaceRecords("dice", R"({"cols":{"include":{"is":false}}},)" + DieRecord("a", "A"));
  EXPECT_NO_THROW(DieCatalogue::Load());
  EXPECT_EQ(DieCatalogue::definitions.Count(), 1);
}

TEST(TableFormat, SomeRelationsMustResolve) {
  DieFaceTable::Load();
  // An unknown face is merely noted by the audit, but an unknown "trait" stops the load, and so do
  // unknown "contents" of a path level. The message must hold both the column and the id that
  // wasn't found.
  ReplaceRecords("dice", DieRecord("a", "A", R"(,"trait":{"rel":[{"id":"lost"}]})"));
  EXPECT_THAT(DieCatalogue::Load, ThrowsMessage<Error>(AllOf(HasSubstr("\"trait\""), HasSubstr("lost"))));
  ReplaceRecords("path1_levels", R"({"id":"a","cols":{"number":{"num":1},"contents":{"rel":[{"id":"lost"}]}}})");
  EXPECT_THAT(PathTable1::LoadLevels, ThrowsMessage<Error>(AllOf(HasSubstr("\"contents\""), HasSubstr("lost"))));
}

// The place is the same for each record, so only the id and the key can cause a conflict.
std::string CodexRecord(std::string_view id, std::string_view key) {
  return fmt::format(
      R"({{"id":"{}","cols":{{"key":{{"text":[{{"s":"{}"}}]}},"place":{{"rel":[{{"id":"the-old-keep"}}]}}}}}})", id,
      key);
}

TEST(TableFormat, ACodexRowMayNotTakeTheKeyOfAnother) {
  // The full load comes first so that the codex keys already belong to their rows. Loading again
  // must then pass, as each key meets the row that owns it.
  LoadTables();
  EXPECT_NO_THROW(CodexTable::Load()) << "a reload meets each key under its own row";
  const struct {
    std::string records;
    const char* error;
  } cases[] = {
      {CodexRecord("a", "Battle_Spare") + "," + CodexRecord("b", "Battle_Spare"),
       R"(record "b", column "key": the record "a" has the key "Battle_Spare" already)"},
      // A row whose id changed since the last load would otherwise draw its picture under the old row's name.
      {CodexRecord("renamed", "Battle_Header"), R"(record "renamed", column "key": the record "the-old-keep-header")"},
  };
  // The second case replaces the table with a single row, so its conflict can't lie within the
  // file. It arises because the owner of "Battle_Header" is remembered from the earlier load.
  for (const auto& [records, error] : cases) {
    ReplaceRecords("codex", records);
    EXPECT_THAT(CodexTable::Load, ThrowsMessage<Error>(AllOf(HasSubstr("tables/codex.json"), HasSubstr(error))));
  }
}

TEST(TableFormat, ATranslationWinsUnlessItIsEmptyAndOnlySomeTablesAreRebuilt) {
  for (const GameLanguage language : {GameLanguage::English, GameLanguage::German}) {
    SCOPED_TRACE(static_cast<int>(language));
    // Starts the second language afresh. Otherwise the rows and texts of the first pass would
    // still be there and could decide the result.
    ResetEngine();
    GameManager::Instance()->languageIndex = 0;
    ReplaceRecords("dice", DieRecord("a", "Pebble") + "," + DieRecord("b", "Boulder"));
    DieFaceTable::Load();
    DieCatalogue::Load();
    // Holding this reference keeps the old row alive over the reload, so it can be compared with
    // the new one.
    const auto before = DieCatalogue::GetByName("a");
    const std::string faceTitle = DieFaceTable::faces.At("plain-dew")->title;

    GameManager::Instance()->languageIndex = static_cast<int>(language);
    const std::string folder = fmt::format("texts/{}/", EnumName(language));
    ReplaceAsset(folder + "dice", "id,title\na,Kiesel\nb,\n");
    ReplaceAsset(folder + "die_faces", "id,title\nplain-dew,Tau\n");
    DieFaceTable::Load();
    DieCatalogue::Load();

    // The dice are built anew: "a" gets its translation, "b" has an empty one and falls back to
    // its record, and the row fetched earlier still says "Pebble". The face keeps its first title
    // although a translation is now offered, because a second load doesn't rebuild that table.
    EXPECT_EQ(DieCatalogue::GetByName("a")->title, "Kiesel");
    EXPECT_EQ(DieCatalogue::GetByName("b")->title, "Boulder");
    EXPECT_EQ(before->title, "Pebble");
    EXPECT_EQ(DieFaceTable::faces.At("plain-dew")->title, faceTitle);
  }
}

TEST(TableFormat, AKeywordsTranslatedRowDecidesAllItsTextsAndMustHoldThemAll) {
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::German);
  const std::string records = R"({"id":"a","cols":{"key":{"text":[{"s":"A"}]},"name":{"text":[{"s":"Rock"}]}}},
      {"id":"b","cols":{"key":{"text":[{"s":"B"}]},"name":{"text":[{"s":"Pebble"}]}}})";
  ReplaceRecords("keywords", records);
  // The name of "a" is left empty on purpose. For a die that would bring back the record's text,
  // but here a translated row replaces all texts at once, so the name becomes "" and not "Rock".
  // "B" has no translated row and keeps its own texts.
  ReplaceAsset("texts/German/keywords", "id,name,description,extraText\na,,Hart,hart\n");
  KeywordTable::Load();
  EXPECT_EQ(KeywordTable::Get("A")->name, "");
  EXPECT_EQ(KeywordTable::Get("A")->description, "Hart");
  EXPECT_EQ(KeywordTable::Get("B")->name, "Pebble");

  ResetEngine();
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::German);
  ReplaceRecords("keywords", records);
  // Leaves out the "extraText" header. As a translated row must supply all of its texts, the load
  // fails and names the missing column instead of using the record's text.
  ReplaceAsset("texts/German/keywords", "id,name,description\na,Fels,Hart\n");
  EXPECT_THAT([] { KeywordTable::Load(); }, ThrowsMessage<Error>(HasSubstr("\"extraText\"")));
}

TEST(TableFormat, ATaggedTitleIsTranslatedUnderTheTextHeader) {
  GameManager::Instance()->languageIndex = static_cast<int>(GameLanguage::German);
  const auto record = [](std::string_view id, std::string_view title) {
    return fmt::format(
        R"({{"id":"{}","cols":{{"title":{{"title":[{{"s":"{}"}}]}},"tag":{{"opt":{{"name":"Coins"}}}}}}}})", id, title);
  };
  ReplaceRecords("tagged_titles", record("a", "Rich") + "," + record("b", "Poor"));
  // The "title" column is a decoy: were it read, both rows would be called "Falsch". The "text" of
  // "a" is used, and the empty one of "b" falls back to "Poor".
  ReplaceAsset("texts/German/tagged_titles", "id,title,text\na,Falsch,Reich\nb,Falsch,\n");
  TaggedTitleTable::Load();
  EXPECT_EQ(TaggedTitleTable::Get("a")->title, "Reich");
  EXPECT_EQ(TaggedTitleTable::Get("b")->title, "Poor");
}

TEST(TableFormat, AChallengeOutlivesItsMalformedCondition) {
  // The condition of "a" is text that can't be parsed, which leaves it null and the row in the
  // table. For "b" the condition is already an object and is taken as such, while its actions are
  // split over two pieces that form valid JSON, {"run":{}}, only once they are joined.
  ReplaceRecords("challenges", R"({"id":"a","cols":{"condition":{"text":[{"s":"{oops"}]}}},
      {"id":"b","cols":{"condition":{"text":[{"s":{"and":[]}}]},"actions":{"text":[{"s":"{\"run\""},{"s":":{}}"}]}}})");
  ChallengeTable::Load();
  EXPECT_TRUE(ChallengeTable::challenges.At("a")->condition.IsNull());
  EXPECT_TRUE(ChallengeTable::challenges.At("b")->condition.Has("and"));
  EXPECT_TRUE(ChallengeTable::challenges.At("b")->actions.Has("run"));
}

TEST(ConfigAssets, AReloadReadsAllButTheTweensAnew) {
  // Before the first Reload there is no config to hand out, so the reference is empty.
  EXPECT_FALSE(ConfigAssetRegistry::DieConfig());
  ConfigAssetRegistry::Reload();
  const auto tweens = ConfigAssetRegistry::UiTweenConfig();
  EXPECT_GT(tweens->fadeEase.Evaluate(0.5f), 0);

  // Names a single field, so the check on collectDuration shows that a field the file leaves out
  // still has its usual value.
  ReplaceAsset("config/die.json", R"({"jumpPower": 5})");
  ConfigAssetRegistry::Reload();
  EXPECT_EQ(ConfigAssetRegistry::DieConfig()->jumpPower, 5);
  EXPECT_EQ(ConfigAssetRegistry::DieConfig()->collectDuration, 0.35f);
  // Compares the references, not the contents: the tweens must be the same object after the
  // reload, so code that holds on to them isn't left with an outdated copy.
  EXPECT_EQ(ConfigAssetRegistry::UiTweenConfig(), tweens);

  // A misspelt field is an error that names both file and field. If it were passed over, jumpPower
  // would silently fall back to its default.
  ReplaceAsset("config/die.json", R"({"jumpPwer": 5})");
  EXPECT_THAT(ConfigAssetRegistry::Reload, ThrowsMessage<Error>(AllOf(HasSubstr("die.json"), HasSubstr("jumpPwer"))));
}

TEST(ConfigAssets, ThePalettesColoursFallBackOutsideTheirCategoriesAndNames) {
  // Only some colours are set, each to a different value, so a lookup that takes the wrong field
  // shows up at once.
  const auto palette = New<ColorPalette>();
  palette->tier1Color = Color::kRed;
  palette->tier3Color = Color::kBlue;
  palette->tier0AltColor = Color::kGray;
  palette->tier3AltColor = Color::kGreen;
  palette->roamerNodeColor = Color::kYellow;
  const struct {
    GearCategory category;
    Color color, accent;
  } cases[] = {{GearCategory::Rare, Color::kRed, Color::kWhite},
               {GearCategory::Bound, Color::kBlue, Color::kGreen},
               {GearCategory::None, Color::kWhite, Color::kGray},
               {GearCategory::Cursed, Color::kWhite, Color::kGray},
               {static_cast<GearCategory>(-1), Color::kWhite, Color::kGray}};
  for (const auto& colours : cases) {
    EXPECT_EQ(palette->GetCategoryColor(colours.category), colours.color) << static_cast<int>(colours.category);
    EXPECT_EQ(palette->GetCategoryAccentColor(colours.category), colours.accent) << static_cast<int>(colours.category);
  }
  palette->relicTier2GlowColor = Color::kCyan;
  EXPECT_EQ(palette->GetIndexColorB(2), Color::kCyan);
  // An index without a colour of its own gives white, as an unknown category does.
  EXPECT_EQ(palette->GetIndexColorB(4), Color::kWhite);
  const auto group = New<UnlockGroup>();
  // The node colour depends on the group's key alone. The constant gives the roamer colour, while
  // the text "pedlar" is a different key and gets white.
  group->key = unlock_key::kPedlar;
  EXPECT_EQ(palette->GetNodeColor(group), Color::kYellow);
  group->key = "pedlar";
  EXPECT_EQ(palette->GetNodeColor(group), Color::kWhite);
}

}  // namespace

}  // namespace pebblor
