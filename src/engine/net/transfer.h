// libcurl, behind the requests of http.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace kk::net {

struct Request::State {
  Response response;  // Its body grows as the bytes arrive.
  std::function<void(const Response&)> callback;
  bool done = false;
};

// The transfers that are under way.
class Transfers {
 public:
  Transfers();
  ~Transfers();

  void Start(const std::string& url, Limits limits, std::shared_ptr<Request::State> request);

  // Does what can be done without waiting, and returns the requests whose response is complete.
  std::vector<std::shared_ptr<Request::State>> Poll();

 private:
  struct Transfer;
  void* multi_;
  std::vector<std::unique_ptr<Transfer>> running_;
};

}  // namespace kk::net
