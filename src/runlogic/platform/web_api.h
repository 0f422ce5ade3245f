#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pebblor {

class Archive;
class RunRecord;

/// Where the reports go. Everything is empty by default, and a report without an address is not sent.
struct WebApiSettings {
  static constexpr char kFileName[] = "web_api.json";

  /// Reads the file of that name in the data folder, if there is one.
  static WebApiSettings Load();
  void Serialize(Archive& archive);

  std::string runStartedUrl;
  std::string runReportUrl;
  std::string guideBStartedUrl;
  std::string guideBFinishedUrl;
  std::string guideCompletedUrl;
  std::string valueUrl;
  /// Sent with every report in the X-Api-Key header. Never log it.
  std::string apiKey;
};

/// Reports a few events to the game's web back end, each as one JSON POST. Start the routine with StartCoroutine and
/// forget it: nothing is retried, and a failure is only logged.
class WebApi {
 public:
  /// Loaded at first use.
  static WebApiSettings& Settings();

  static Routine SendRunStarted();
  static Routine SendRunReport(Ref<RunRecord> record);
  static Routine SendGuideBStarted();
  static Routine SendGuideBFinished();
  static Routine SendGuideCompleted();
  /// The level reached in the tutorial run.
  static Routine SendValue(int value);
};

}  // namespace pebblor
