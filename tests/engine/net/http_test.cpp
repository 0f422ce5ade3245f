#include "engine/net/http.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <future>

#include "support/engine_test.h"

namespace pebblor {
namespace {

using testing::HasSubstr;

/// Answers one request on the loopback address, once it has read up to a closing brace.
class OneShotServer {
 public:
  explicit OneShotServer(std::string status) {
    setenv("no_proxy", "*", 1);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/runs";
    request = std::async(std::launch::async, &OneShotServer::Serve, this, std::move(status));
  }
  ~OneShotServer() {
    shutdown(listener, SHUT_RDWR);
    if (request.valid()) request.wait();
    close(listener);
  }

  std::string url;
  std::future<std::string> request;

 private:
  std::string Serve(const std::string& status) const {
    const int client = accept(listener, nullptr, nullptr);
    std::string text;
    for (char byte = 0; byte != '}' && recv(client, &byte, 1, 0) == 1;) text += byte;
    const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: 2\r\n\r\nok";
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
    return text;
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
};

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
    EXPECT_EQ(response.body, "ok");
    EXPECT_THAT(server.request.get(), AllOf(HasSubstr("PATCH /runs "), HasSubstr("X-Game: dice"), HasSubstr("\n{1}")));
  }
}

TEST(Http, RefusesOtherProtocolsAndSmuggledHeaders) {
  EXPECT_EQ(Exchange({.url = "file:///etc/passwd"}).result, HttpResult::ConnectionError);
  EXPECT_THAT(Exchange({.url = "http://127.0.0.1:1", .headers = {{"A", "b\r\nC: d"}}}).error, HasSubstr("line break"));
}

}  // namespace
}  // namespace pebblor
