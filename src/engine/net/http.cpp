/*
 * Get passes a request to libcurl and returns a handle to state that both sides share. Transfers
 * are polled in the Input phase, and the answers wait until the Routines phase, where each is
 * marked done and its callback runs.
 */
#include "engine/net/http.h"

#include <algorithm>

#include "engine/net/transfer.h"
#include "engine/scene/world.h"

namespace kk::net {
namespace {

struct Web : System {
  // Polling before any game code runs keeps every answer out of the frame that asked for it.
  void Run(Phase phase) override {
    if (phase == Phase::Input) arrived = transfers.Poll();
    if (phase != Phase::Routines) return;

    for (const auto& request : std::exchange(arrived, {})) {
      request->done = true;
      // With done already set, the callback may call Result. Moving it out releases what it
      // captured once it has run, even if the request is kept.
      const auto callback = std::exchange(request->callback, {});
      if (callback) Guard(typeid(Request), [&] { callback(request->response); });
    }
  }

  Transfers transfers;
  std::vector<std::shared_ptr<Request::State>> arrived;
};

}  // namespace

bool Request::IsDone() const { return state_->done; }
size_t Request::BytesReceived() const { return state_->response.body.size(); }

const Response& Request::Result() const {
  if (!IsDone()) Fail("the request is still under way");
  return state_->response;
}

// The condition holds its own share of the state, so the Request may go away during the wait.
Wait Request::operator co_await() const {
  return Until([state = state_] { return state->done; });
}

Request Get(const std::string& url, std::function<void(const Response&)> done, Limits limits) {
  const auto state = std::make_shared<Request::State>();
  state->callback = std::move(done);
  World::Get<Web>().transfers.Start(url, limits, state);
  return Request(state);
}

bool IsWebUrl(std::string_view url) {
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' '; };
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace kk::net
