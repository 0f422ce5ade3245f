#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"

namespace pebblor {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string method = "GET";
  /// Only http and https are spoken. Certificates are checked, and redirects are not followed.
  std::string url;
  List<HttpHeader> headers;
  std::string body;
  int timeoutSeconds = 30;
};

enum class HttpResult {
  InProgress,
  Success,
  /// No answer came.
  ConnectionError,
  /// The answer's status is not one of success.
  ProtocolError,
  /// The answer could not be taken in.
  DataProcessingError,
};

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  int status = 0;
  std::string body;
  /// Says what went wrong, without the request's headers or body.
  std::string error;
};

/// A request on its way. It runs to its end whether or not anyone keeps it.
class HttpTransfer : public Object {
 public:
  HttpResponse response;
  Callback<void(const HttpResponse&)> onDone;

  bool IsDone() const { return response.result != HttpResult::InProgress; }
  bool Succeeded() const { return response.result == HttpResult::Success; }
};

/// Web requests that never hold up a frame.
class Http {
 public:
  /// Never throws, and never ends before the next update: a request that cannot be made ends as a connection error.
  static Ref<HttpTransfer> Send(const HttpRequest& request, Callback<void(const HttpResponse&)> onDone = nullptr);
  /// Percent-encodes a text for use within a URL.
  static std::string Escape(std::string_view text);

  /// Until the engine's reset, requests go to this function instead of the network.
  static void Intercept(Callback<HttpResponse(const HttpRequest&)> server);

  /// Moves the transfers along. Called once a frame.
  static void Update();
};

}  // namespace pebblor
