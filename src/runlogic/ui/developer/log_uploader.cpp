/*
 * Gathers the log files into one text and posts it to the address given in a settings file. Upload
 * loads the settings first and ends there if the address is empty, before any log is read.
 * Otherwise it joins the files that ListLogFiles picks, sends them in one request, waits for the
 * transfer and logs the result. Separately, an input listener writes back and click events to the
 * log.
 */
#include "runlogic/ui/developer/log_uploader.h"

#include <fstream>
#include <sstream>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "runlogic/framework/input_manager.h"
#include "runlogic/save/archive.h"

namespace pebblor {

// These names are the keys of the JSON file, so renaming one makes existing files lose that value.
void LogUploadSettings::Serialize(Archive& archive) {
  archive.Field("Url", url).Field("HeaderName", headerName).Field("HeaderValue", headerValue);
}

LogUploadSettings LogUploadSettings::Load() {
  const std::string path = Files::Combine(Files::DataFolder(), kFileName);
  LogUploadSettings settings;
  if (!Files::Exists(path)) return settings;
  try {
    Archive::FromJson(Json::Parse(Files::Read(path)), settings);
    return settings;
  } catch (const std::exception&) {
    // The cause is left out, since it may quote the header's value.
    Log::Warning("Could not read {}; the log will not be uploaded", path);
    // A fresh object, since `settings` may be half filled when parsing fails. Its empty address
    // makes Upload stop.
    return {};
  }
}

// Tests the file name alone, not the folder, and minds upper and lower case: "run.log" is kept,
// while "run.old.log" and "backup.log" are dropped. Without a log path the list is empty.
List<std::string> LogUploader::ListLogFiles() {
  const std::string logPath = Log::FilePath();
  if (logPath.empty()) return {};
  const std::string folder = Files::FolderOf(logPath);
  if (!Files::FolderExists(folder)) Files::CreateFolder(folder);
  return Files::ListFiles(folder).Where([](const std::string& path) {
    const std::string name = Files::NameOf(path);
    if (!name.ends_with(kRequiredText)) return false;
    for (const char* excluded : kExcludedTexts) {
      if (name.find(excluded) != std::string::npos) return false;
    }
    return true;
  });
}

std::string LogUploader::ReadAllText(const std::string& path) {
  Log::Info("Reading the log file {}", path);
  // The log is still being written, so it is read without a lock of its own.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Warning("Could not read the log file {}", path);
    return {};
  }
  // An empty file gives an empty string, the same result as one that cannot be opened, but without
  // the warning.
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

Routine LogUploader::Upload() {
  const LogUploadSettings settings = LogUploadSettings::Load();
  if (settings.url.empty()) co_return;
  std::string body;
  const List<std::string> files = ListLogFiles();
  for (int i = 0; i < files.Count(); ++i) {
    // The separator goes between files only, so three files have two. A file that could not be
    // read still has its place, with no text in it.
    if (i > 0) body += kSeparator;
    body += ReadAllText(files[i]);
  }
  HttpRequest request{.method = "POST", .url = settings.url, .body = body};
  // The header is optional: without a name, the request goes out with no extra header.
  if (!settings.headerName.empty()) request.headers.Add({settings.headerName, settings.headerValue});
  const Ref<HttpTransfer> transfer = Http::Send(request);
  // The response is read only once the transfer is done. Holding `transfer` to the end keeps the
  // response referred to below alive.
  co_yield Wait::Until({transfer, &HttpTransfer::IsDone});
  const HttpResponse& response = transfer->response;
  // Each outcome is only logged; a failed upload is not tried again here.
  switch (response.result) {
    case HttpResult::ConnectionError: Log::Error("The log upload did not reach the server: {}", response.error); break;
    case HttpResult::DataProcessingError:
      Log::Error("The log upload got an answer that could not be read: {}", response.error);
      break;
    case HttpResult::ProtocolError: Log::Error("The log upload was refused: {}", response.error); break;
    case HttpResult::Success: Log::Info("The log is uploaded"); break;
    default: break;
  }
}

void InputLogger::OnEnable() { InputManager::Instance()->AddListener(this); }

// Logs both the press and the release of an action. Other actions leave no line.
bool InputLogger::OnInput(InputActionId id, Vec2 value, bool pressed, float amount) {
  if (id == InputActionId::Back) Log::Write(LogLevel::Info, pressed ? "Back pressed" : "Back released");
  if (id == InputActionId::Click) Log::Write(LogLevel::Info, pressed ? "Click pressed" : "Click released");
  return false;
}

}  // namespace pebblor
