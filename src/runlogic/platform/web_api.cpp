/*
 * Builds small JSON reports about the player's progress and posts them to the addresses in the
 * settings file. Each Send method gathers its address and body at once and hands them to Post, the
 * coroutine that sends them and waits for the answer. The settings are loaded once and shared by
 * all reports. Players are named by their Steam id, else by the playtest SDK's id, else by a
 * common default.
 */
#include "runlogic/platform/web_api.h"

#include <optional>

#include "engine/application.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/reset.h"
#include "engine/net/http.h"
#include "runlogic/actions/commands/command.h"
#include "runlogic/actions/commands/command_queue.h"
#include "runlogic/framework/debug_log.h"
#include "runlogic/platform/playtest_sdk_bridge.h"
#include "runlogic/platform/steam_bootstrap.h"
#include "runlogic/platform/steam_client.h"
#include "runlogic/save/archive.h"
#include "runlogic/save/player_identity.h"
#include "runlogic/save/run_record.h"

namespace pebblor {
namespace {

constexpr char kDefaultPlayerId[] = "anonymous";
constexpr char kKeyHeader[] = "X-Api-Key";

Resettable<std::optional<WebApiSettings>> loadedSettings;

/// One report on its way. The name is for the log.
struct Report {
  std::string name;
  std::string url;
  Json body;
  bool logsBody = true;
};

// Asking SteamBootstrap creates its object if there is none, so the first report may start the
// Steam API. Steam wins when both services are running.
std::string PlayerId(bool logged) {
  const bool hasSteam = SteamBootstrap::IsInitialized();
  if (!hasSteam && !PlaytestSdkBridge::IsInitialized()) return kDefaultPlayerId;
  const std::string id = hasSteam ? std::to_string(SteamClient::UserId()) : PlaytestSdkBridge::GetUserUuid();
  if (logged) Log::Debug("{} id: {}", hasSteam ? "Steam" : "Tester", id);
  return id;
}

Json IdRequest() { return Json::Object({{"Id", PlayerId(true)}}); }

// The die entries come from the command queue as it is at the moment of the call, while the rest
// of the run's data comes from the record.
Json RunSummary(const RunRecord& record) {
  return Json::Object({{"Version", Application::Version()},
                       {"Won", record.won},
                       {"RunNumber", record.runNumber},
                       {"DieEntries", Archive::ToJson(CommandQueue::dieEntries)},
                       {"Commands", Archive::ToJson(record.commands)}});
}

// Meant for failed transfers only: any result other than the two named here is described as a
// refusal.
std::string_view DescribeFailure(HttpResult result) {
  if (result == HttpResult::ConnectionError) return "did not reach the server";
  return result == HttpResult::DataProcessingError ? "got an answer that could not be read" : "was refused";
}

// The report is taken by value because the coroutine outlives the caller's temporaries; a
// reference would dangle after the first wait.
Routine Post(Report report) {
  if (report.url.empty()) co_return;
  HttpRequest request{.method = "POST", .url = report.url, .body = report.body.Dump()};
  if (report.logsBody) Log::Debug("{}", request.body);
  request.headers.Add({"Content-Type", "application/json"});
  // The key is added after the body has been logged and travels in a header, so that log line does
  // not contain it.
  if (const std::string& key = WebApi::Settings().apiKey; !key.empty()) request.headers.Add({kKeyHeader, key});

  const Ref<HttpTransfer> transfer = Http::Send(request);
  co_yield Wait::Until({transfer, &HttpTransfer::IsDone});
  if (transfer->Succeeded()) co_return;
  const HttpResponse& response = transfer->response;
  DebugLog::LogError(
      fmt::format("The {} report {}: {}", report.name, DescribeFailure(response.result), response.error));
}

}  // namespace

// These strings are the keys in the settings file, so renaming one stops existing files from
// filling that field.
void WebApiSettings::Serialize(Archive& archive) {
  archive.Field("RunStartedUrl", runStartedUrl);
  archive.Field("RunReportUrl", runReportUrl);
  archive.Field("GuideBStartedUrl", guideBStartedUrl);
  archive.Field("GuideBFinishedUrl", guideBFinishedUrl);
  archive.Field("GuideCompletedUrl", guideCompletedUrl);
  archive.Field("ValueUrl", valueUrl);
  archive.Field("ApiKey", apiKey);
}

WebApiSettings WebApiSettings::Load() {
  const std::string path = Files::Combine(Files::DataFolder(), kFileName);
  WebApiSettings settings;
  if (!Files::Exists(path)) return settings;
  try {
    Archive::FromJson(Json::Parse(Files::Read(path)), settings);
    return settings;
  } catch (const std::exception&) {
    // The cause is left out, since it may quote the key.
    Log::Warning("Could not read {}; no reports will be sent", path);
    // Returns a fresh object, since `settings` may be partly filled when the error is thrown.
    return {};
  }
}

// A missing or unreadable file also counts as loaded, so it is not tried again until the engine's
// reset.
WebApiSettings& WebApi::Settings() {
  if (!*loadedSettings) *loadedSettings = WebApiSettings::Load();
  return **loadedSettings;
}

Routine WebApi::SendRunStarted() { return Post({"run started", Settings().runStartedUrl, IdRequest()}); }

// Not a coroutine itself: the body is complete before Post is called, so later changes to the
// record do not reach the report.
Routine WebApi::SendRunReport(Ref<RunRecord> record) {
  const Json body = Json::Object({{"Version", Application::Version()},
                                  {"User", Archive::ToJson(PlayerIdentity{PlayerId(false)})},
                                  {"Run", RunSummary(*record)}});
  return Post({"run", Settings().runReportUrl, body});
}

Routine WebApi::SendGuideBStarted() {
  return Post({"fight tutorial started", Settings().guideBStartedUrl, IdRequest()});
}

Routine WebApi::SendGuideBFinished() {
  return Post(
      {.name = "fight tutorial finished", .url = Settings().guideBFinishedUrl, .body = IdRequest(), .logsBody = false});
}

Routine WebApi::SendGuideCompleted() { return Post({"tutorial completed", Settings().guideCompletedUrl, IdRequest()}); }

Routine WebApi::SendValue(int value) {
  // The value joins the player's id in one object, such as Id "anonymous" with Value 3.
  Json body = IdRequest();
  body.Set("Value", value);
  return Post({"tutorial level", Settings().valueUrl, body});
}

}  // namespace pebblor
