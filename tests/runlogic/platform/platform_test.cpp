/*
 * Runs the platform layer against replacements: a native library that records what it is asked, a
 * local server that takes one request, and an interceptor for HTTP. The player and client tests
 * choose the library, drive the bootstrap and read the recorded calls back as one string. The web
 * tests run a send coroutine, or end a whole run, and inspect the request that comes out. Reading
 * the record also empties it, so the place of each TakeCalls decides which calls the next
 * expectation sees.
 */
#include "engine/application.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/native_library.h"
#include "engine/net/http.h"
#include "runlogic/data/game_data_root.h"
#include "runlogic/framework/game_manager.h"
#include "runlogic/platform/playtest_sdk_bridge.h"
#include "runlogic/platform/steam_bootstrap.h"
#include "runlogic/platform/steam_client.h"
#include "runlogic/platform/web_api.h"
#include "runlogic/run/run_manager.h"
#include "runlogic/run/steam_achievements.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/run_record.h"
#include "runlogic/save/save_data.h"
#include "runlogic/save/save_manager.h"
#include "scenes/audio/audio_setup.h"
#include "support/engine_test.h"
#include "support/one_shot_server.h"

namespace pebblor {
namespace {

using testing::HasSubstr;

constexpr char kStandIn[] = "platform_stand_in";

/// What the stand-in library has been asked since the last call, and whether its client starts from now on.
std::string TakeCalls(bool clientRuns = true) {
  // The library returns a bare pointer; turning it into a std::string copies the text before a
  // later call can change it.
  return NativeLibrary(kStandIn).Find<const char*(bool)>("TakeCalls")(clientRuns);
}

// A coroutine needs a component to run on and frames to advance it, so a throwaway object hosts
// the report. The loop has no limit: a report that does not finish would hang the test.
void Send(Routine report) {
  const auto sending = GameObject::Create("Sender")->AddComponent<Component>()->StartCoroutine(report);
  while (!sending->IsDone()) RunFrame();
}

// Each call opens a fresh server and points the address at it, since a server takes a single
// request. The JSON body is found by the first brace, so the request line and headers must not
// contain one.
std::string ReportedId() {
  OneShotServer server("200 OK");
  WebApi::Settings().runStartedUrl = server.url;
  Send(WebApi::SendRunStarted());
  const std::string request = server.request.get();
  return Json::Parse(request.substr(request.find('{')))["Id"].AsText();
}

TEST(Platform, ThePlayerIsNamedByTheClientElseTheSdkElseByDefault) {
  EXPECT_THROW(PlaytestSdkBridge::Initialize(), Error);
  EXPECT_EQ(ReportedId(), "anonymous");
  PlaytestSdkBridge::UseLibrary(kStandIn);
  PlaytestSdkBridge::Initialize();
  EXPECT_EQ(ReportedId(), "téster");
  // Removing the present bootstrap before the library is named lets the next report start the
  // client afresh. The SDK still has its own name, so the new id also proves that the client goes
  // first.
  DestroyImmediate(SteamBootstrap::Instance()->GetGameObject());
  SteamClient::UseLibrary(kStandIn);
  // The largest unsigned 64-bit number: read as signed it would become -1, and as a double it
  // would lose its last digits.
  EXPECT_EQ(ReportedId(), "18446744073709551615");
}

TEST(Platform, TheClientStartsOnceIsPumpedAndShutsDown) {
  TakeCalls();
  SteamClient::UseLibrary(kStandIn);
  ASSERT_TRUE(SteamBootstrap::IsInitialized());
  // A second bootstrap must not start the client again, which the single init in the final record
  // confirms.
  GameObject::Create("Second")->AddComponent<SteamBootstrap>();
  RunFrames(2);
  SteamClient::SetAchievement("WIN");
  DestroyImmediate(SteamBootstrap::Instance()->GetGameObject());
  // Asking again after the shutdown logs an error and answers false; no second init follows the
  // shutdown in the record.
  ExpectError("only once");
  EXPECT_FALSE(SteamBootstrap::IsInitialized());
  EXPECT_EQ(TakeCalls(), "init hook frame frame WIN shutdown ");
}

TEST(Platform, AWonRunEarnsItsAchievementsOnceAndNotInTheTutorial) {
  SteamClient::UseLibrary(kStandIn);
  ASSERT_TRUE(SteamBootstrap::IsInitialized());
  // Emptied after the start, so that init and hook stay out of the record compared below.
  TakeCalls();
  const auto achievements = SteamAchievements::Instance();
  achievements->OnRunWon(1, 25, /*isTutorial=*/true, false);
  achievements->OnRunWon(1, 25, false, /*wasRequested=*/true);
  achievements->OnRunWon(1, 25, false, false);
  // Repeats the call before it exactly. Each name still stands once in the record, with its own
  // store behind it.
  achievements->OnRunWon(1, 25, false, false);
  EXPECT_EQ(TakeCalls(), "RunWon store WonOnTheLastCoin store QuickWin store ");
}

TEST(Platform, AClientThatIsNotRunningIsLeftAlone) {
  ExpectError("did not start");
  TakeCalls(false);
  SteamClient::UseLibrary(kStandIn);
  EXPECT_FALSE(SteamBootstrap::IsInitialized());
  RunFrames(2);
  // The reset comes before the record is read, so that a shutdown sent during teardown would show
  // up. The lone init means that neither the frames nor the teardown reached the client.
  ResetEngine();
  EXPECT_EQ(TakeCalls(), "init ");
}

TEST(WebApi, AWonRunPostsOneReportToTheConfiguredAddress) {
  OneShotServer server("200 OK");
  // The address and key come in through the settings file here, not through WebApi::Settings() as
  // in the tests below, so the reading of that file is covered too.
  Files::Write(Files::Combine(Files::DataFolder(), WebApiSettings::kFileName),
               Json::Object({{"RunReportUrl", server.url}, {"ApiKey", "secret"}}).Dump());
  GameDataRoot::Instance()->LoadAll();
  BuildAudioManager();
  GameManager::Instance()->currentSave = New<SaveData>();
  // The report is sent while frames run, so the loop after this polls the server for a millisecond
  // between frames. Blocking on the future here would stop the frames that the report needs.
  GameManager::Instance()->EndRun(true, false);
  while (server.request.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) RunFrame();

  const std::string request = server.request.get();
  EXPECT_THAT(request, AllOf(HasSubstr("POST /runs "), HasSubstr("X-Api-Key: secret")));
  const Json body = Json::Parse(request.substr(request.find('{')));
  EXPECT_EQ(body["Version"].AsText(), Application::Version());
  EXPECT_TRUE(body["Run"]["Won"].AsBool());
  EXPECT_EQ(body["Run"]["RunNumber"].AsInt(), 1);
}

TEST(WebApi, AWonRunIsRecordedSavedAndReportedOnlyWhenAnAddressIsSet) {
  for (const bool withAddress : {true, false}) {
    SCOPED_TRACE(withAddress);
    // Gives the second pass a new engine, so that the first pass's save and history cannot add to
    // its counts.
    ResetEngine();
    int requests = 0;
    Http::Intercept(Unowned([&requests](const HttpRequest&) {
      ++requests;
      return HttpResponse{.result = HttpResult::Success};
    }));
    // The interceptor answers in place of a server, so nothing has to listen at this address.
    WebApi::Settings().runReportUrl = withAddress ? "http://127.0.0.1:9/runs" : "";
    GameDataRoot::Instance()->LoadAll();
    BuildAudioManager();
    SaveManager::currentSlot = 1;
    const auto save = GameManager::Instance()->currentSave = New<SaveData>(1);
    save->wins = 2;
    save->runNumber = 5;

    RunManager::Instance()->isActive = true;
    RunManager::Instance()->EndRun(true);
    RunSeconds(1);
    // The slot is read back below, so writes still under way must finish first.
    SaveManager::FinishPendingWrites();
    EXPECT_EQ(requests, withAddress ? 1 : 0);
    EXPECT_EQ(save->runHistory.Count(), 1);
    EXPECT_TRUE(save->runHistory.First()->won);
    EXPECT_EQ(save->wins, 3);
    EXPECT_EQ(save->runNumber, 6);
    const auto reloaded = SaveManager::LoadSlot();
    EXPECT_EQ(reloaded->wins, 3);
    EXPECT_EQ(reloaded->runNumber, 6);
    // Comparing the JSON text covers whatever the archive writes of the history, without naming
    // its fields.
    EXPECT_EQ(Archive::ToJson(reloaded->runHistory).Dump(), Archive::ToJson(save->runHistory).Dump());
    EXPECT_FALSE(reloaded->savedRun);
  }
}

TEST(WebApi, NothingIsSentWithoutAnAddress) {
  Http::Intercept([](const HttpRequest& request) {
    ADD_FAILURE() << "Sent " << request.body;
    return HttpResponse{.result = HttpResult::Success};
  });
  Send(WebApi::SendValue(3));
}

TEST(WebApi, AFailureIsOneLineInTheLog) {
  ExpectError("was refused");
  OneShotServer failing("500 No");
  WebApi::Settings().valueUrl = failing.url;
  Send(WebApi::SendValue(3));
  ExpectError("did not reach the server");
  // Nothing is expected to listen on this port, so the connection itself fails, unlike the 500
  // answer above. The two cases log different messages.
  WebApi::Settings().valueUrl = "http://127.0.0.1:1";
  Send(WebApi::SendValue(3));
}

TEST(WebApi, ExitDoesNotWaitForAServerThatNeverAnswers) {
  OneShotServer server(OneShotServer::kSilence);
  WebApi::Settings().valueUrl = server.url;
  const auto start = std::chrono::steady_clock::now();
  // Send() would loop until the report is done, which a silent server delays until the timeout, so
  // the coroutine is started directly.
  const auto sending = GameManager::Instance()->StartCoroutine(WebApi::SendValue(3));
  RunSeconds(1);
  EXPECT_FALSE(sending->IsDone());
  ResetEngine();
  // Half the default timeout is the bound: a reset that waited for the request to time out would
  // exceed it.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(HttpRequest().timeoutSeconds / 2));
}

}  // namespace

}  // namespace pebblor
