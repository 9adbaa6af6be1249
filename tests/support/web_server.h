#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kk::test {

// A real HTTP server on loopback, for the length of a test. What it does not know is a 404.
class WebServer {
 public:
  struct Answer {
    std::string body;
    int status = 200;
    std::string location;  // for a redirect
    bool cutOff = false;   // hangs up halfway through the body
    bool hangs = false;    // says nothing until the server ends
  };

  enum class Tls { None, SelfSigned };

  explicit WebServer(Tls tls = Tls::None);
  ~WebServer();

  std::string Url(const std::string& path = "/") const;

  // Paths begin with a slash. An answer replaces the previous one, and hides a folder's file.
  void Serve(const std::string& path, Answer answer);
  void ServeFolder(const std::string& folder);

  std::vector<std::string> RequestedPaths() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Calls `step`, leaving the network some wall-clock time in between, until `done` holds. Returns
// false when that takes absurdly long.
bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace kk::test
