/*
 * Sends web requests without blocking the frame and hands their answers over later. Send adds a
 * Connection to libcurl's pool or, for a refused or intercepted request, puts the answer straight
 * on a list. Update drives the transfers, moves finished ones to that same list and then runs the
 * handlers, so Send itself calls none. The pool, connections, answers and interceptor are shared
 * by all requests and cleared by a reset.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <list>

#include "engine/core/reset.h"

namespace pebblor {
namespace {

// 16 MiB, or 16,777,216 bytes, for one body.
constexpr std::size_t kLargestAnswer = 16 << 20;

HttpResponse Failure(HttpResult result, std::string error) { return {.result = result, .error = std::move(error)}; }

/// A line break would let a value add headers, or a whole request, of its own.
bool HasLineBreak(const HttpRequest& request) {
  const auto breaks = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
  return breaks(request.method) ||
         request.headers.Any([&](const HttpHeader& header) { return breaks(header.name) || breaks(header.value); });
}

/// One request as the transfer library sees it. It must stay where it is, as the library points into it.
class Connection {
 public:
  Connection(CURLM* pool, const HttpRequest& request, Ref<HttpTransfer> transfer)
      : transfer(transfer), pool(pool), sent(request.body) {
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    // Other schemes that libcurl may know, such as file, are refused.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
    if (request.method != "GET") {
      // libcurl does not copy this body, so it points into the member, which lives as long as the
      // handle. The explicit size lets the body be empty or hold zero bytes.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.size()));
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, sent.data());
    }
    curl_multi_add_handle(pool, handle);
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  ~Connection() {
    // The handle leaves the pool before it is freed, and the headers go last because the handle
    // points at them.
    curl_multi_remove_handle(pool, handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  HttpResponse Outcome(CURLcode code) const {
    if (code == CURLE_WRITE_ERROR) return Failure(HttpResult::DataProcessingError, "The answer is too large");
    if (code != CURLE_OK) return Failure(HttpResult::ConnectionError, curl_easy_strerror(code));
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Whole division: 204 gives 2, a success, while 301 gives 3 and counts as an error, as libcurl
    // follows no redirect unless told to.
    if (status / 100 == 2) return {HttpResult::Success, static_cast<int>(status), received};
    return {HttpResult::ProtocolError, static_cast<int>(status), received, fmt::format("HTTP status {}", status)};
  }

  CURL* const handle = curl_easy_init();
  const Ref<HttpTransfer> transfer;

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Outcome
    // reports as too large an answer. A body of exactly the limit still passes.
    if (body.size() + count > kLargestAnswer) return 0;
    body.append(bytes, count);
    return count;
  }

  CURLM* pool;
  curl_slist* headers = nullptr;
  std::string sent;
  std::string received;
};

struct Answer {
  Ref<HttpTransfer> transfer;
  HttpResponse response;
};

/// Made for the first request that goes to the network.
CURLM* pool = nullptr;
// A list, as its elements stay in place when others come or go.
std::list<Connection> connections;
/// Handed over at the next update.
List<Answer> answers;
Callback<HttpResponse(const HttpRequest&)> interceptor;

const OnReset hangUp([] {
  // Goes before the pool, which each Connection's destructor still uses. The handlers of requests
  // dropped here are not called.
  connections.clear();
  if (pool) curl_multi_cleanup(std::exchange(pool, nullptr));
  answers.Clear();
  interceptor = nullptr;
});

void CollectAnswers() {
  int count = 0;
  curl_multi_perform(pool, &count);
  while (const CURLMsg* message = curl_multi_info_read(pool, &count)) {
    const auto done = std::find_if(connections.begin(), connections.end(),
                                   [&](const Connection& each) { return each.handle == message->easy_handle; });
    // Erasing the connection removes its handle from the pool, which makes the message invalid, so
    // the result is read first.
    answers.Add({done->transfer, done->Outcome(message->data.result)});
    connections.erase(done);
  }
}

bool IsUnreserved(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

Ref<HttpTransfer> Http::Send(const HttpRequest& request, Callback<void(const HttpResponse&)> onDone) {
  const auto transfer = New<HttpTransfer>();
  transfer->onDone = onDone;
  if (HasLineBreak(request)) {
    answers.Add({transfer, Failure(HttpResult::ConnectionError, "A header holds a line break")});
  } else if (interceptor) {
    answers.Add({transfer, interceptor(request)});
  } else {
    if (!pool) pool = curl_multi_init();
    connections.emplace_back(pool, request, transfer);
  }
  return transfer;
}

std::string Http::Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // Works byte by byte: "a b" becomes "a%20b". The cast keeps bytes above 127 from being
    // formatted as negative numbers.
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

void Http::Intercept(Callback<HttpResponse(const HttpRequest&)> server) { interceptor = server; }

void Http::Update() {
  if (!connections.empty()) CollectAnswers();
  // Taken out of the shared list first, as a handler may call Send and add to it; such an answer
  // waits for the next update.
  for (const Answer& answer : std::exchange(answers, {})) {
    answer.transfer->response = answer.response;
    // The transfer lets go of its handler before the call, so it runs once at most.
    Guarded("A web request's handler", [&] { std::exchange(answer.transfer->onDone, nullptr)(answer.response); });
  }
}

}  // namespace pebblor
