// Web requests. They never block a frame, verify TLS, and speak http and https only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace kk::net {

struct Limits {
  float seconds = 20;      // of wall-clock time, for the whole request
  size_t bytes = 4 << 20;  // of the body
};

struct Response {
  int status = 0;     // the HTTP status; 0 when no answer came
  std::string body;   // empty unless Ok
  std::string error;  // why it failed: "HTTP 404", "Connection refused" ...

  bool Ok() const { return error.empty(); }
};

// Looks at a request, which goes on whether or not anyone keeps this.
class Request {
 public:
  struct State;
  explicit Request(std::shared_ptr<const State> state) : state_(std::move(state)) {}

  bool IsDone() const;
  size_t BytesReceived() const;
  const Response& Result() const;  // throws until it is done

  Wait operator co_await() const;

 private:
  std::shared_ptr<const State> state_;
};

// Starts a GET. It ends on a later frame, even when it fails at once, and calls `done` then. The
// end of the World drops it without a call.
Request Get(const std::string& url, std::function<void(const Response&)> done = {},
            Limits limits = {});

// Whether it begins with http:// or https:// and holds no blank or control character.
bool IsWebUrl(std::string_view url);

}  // namespace kk::net
