/*
 * Sends requests through Http to a local one-shot server, running frames until each transfer is
 * done, and checks how the outcome is judged.
 */
#include "engine/net/http.h"

#include "support/engine_test.h"
#include "support/one_shot_server.h"

namespace pebblor {
namespace {

using testing::HasSubstr;

HttpResponse Exchange(const HttpRequest& request) {
  const Ref<HttpTransfer> transfer = Http::Send(request);
  while (!transfer->IsDone()) RunFrame();
  return transfer->response;
}

TEST(Http, SendsTheRequestAndJudgesTheStatus) {
  for (const auto& [status, result] :
       {std::pair("200 OK", HttpResult::Success), {"500 No", HttpResult::ProtocolError}}) {
    OneShotServer server(status);
    const HttpResponse response = Exchange({"PATCH", server.url, {{"X-Game", "dice"}}, "{1}"});
    ASSERT_EQ(response.result, result);
    // An error status still hands over the body.
    EXPECT_EQ(response.body, "ok");
    EXPECT_THAT(server.request.get(), AllOf(HasSubstr("PATCH /runs "), HasSubstr("X-Game: dice"), HasSubstr("\n{1}")));
  }
}

TEST(Http, RefusesOtherProtocolsAndSmuggledHeaders) {
  EXPECT_EQ(Exchange({.url = "file:///etc/passwd"}).result, HttpResult::ConnectionError);
  // The value would end its own header line and begin a header C; the error text shows that the
  // request failed for this reason.
  EXPECT_THAT(Exchange({.url = "http://127.0.0.1:1", .headers = {{"A", "b\r\nC: d"}}}).error, HasSubstr("line break"));
}

}  // namespace
}  // namespace pebblor
