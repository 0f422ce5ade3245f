/*
 * Plays an HTTP server for one client: the constructor listens and fills in the url, a background
 * task reads the request and answers it with the given status, and the future hands over the text
 * received.
 */
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdlib>
#include <future>
#include <string>

namespace pebblor {

/// Answers one request on the loopback address, once it has read a body in balanced braces.
class OneShotServer {
 public:
  /// As a status: the server lets clients connect, and never answers.
  static constexpr char kSilence[] = "";

  explicit OneShotServer(std::string status) {
    setenv("no_proxy", "*", 1);
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/runs";
    if (status != kSilence) request = std::async(std::launch::async, &OneShotServer::Serve, this, std::move(status));
  }
  ~OneShotServer() {
    // Wakes a task still blocked in accept, so that the wait can end; a future already read by get
    // is no longer valid and is not waited for.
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
    int depth = 0;
    // At depth 0 only a closing brace ends the loop, so the headers pass; {"a":{}} counts 1, 2, 1,
    // 0 and stops there.
    for (char byte = 0; (byte != '}' || depth > 0) && recv(client, &byte, 1, 0) == 1; text += byte) {
      depth += (byte == '{') - (byte == '}');
    }
    const std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: 2\r\n\r\nok";
    send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(client);
    return text;
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
};

}  // namespace pebblor
