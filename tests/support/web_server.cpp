#include "support/web_server.h"

#include <httplib.h>

#include <future>
#include <thread>

#include "engine/base/error.h"
#include "engine/store/files.h"

namespace kk::test {

using namespace std::chrono_literals;

struct WebServer::State {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::promise<void> ending;
  std::shared_future<void> ended = ending.get_future();

  std::mutex mutex;  // guards the rest
  std::map<std::string, Answer> answers;
  std::string folder;
  std::vector<std::string> requested;

  Answer Find(const std::string& path) {
    std::lock_guard lock(mutex);
    requested.push_back(path);
    if (answers.contains(path)) return answers[path];
    const auto file = folder.empty() ? std::nullopt : ReadWholeFile(folder + path);
    return file ? Answer{*file} : Answer{.status = 404};
  }

  void Respond(const Answer& answer, httplib::Response& response) {
    if (answer.hangs) std::shared_future(ended).wait();
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (!answer.cutOff) return response.set_content(answer.body, "text/plain");

    response.set_content_provider(answer.body.size(), "text/plain",
                                  [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    return false;
                                  });
  }
};

WebServer::WebServer() : state_(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);  // The machine's proxy cannot reach this server.
  State* state = state_.get();
  state->server.set_keep_alive_max_count(1);  // An idle connection would delay the end.
  state->server.Get(".*", [state](const httplib::Request& request, httplib::Response& response) {
    state->Respond(state->Find(request.path), response);
  });
  state->port = state->server.bind_to_any_port("127.0.0.1");
  if (state->port < 0) Fail("cannot listen on loopback");
  state->thread = std::thread([state] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
  state_->ending.set_value();
  state_->server.stop();
  state_->thread.join();
}

std::string WebServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

void WebServer::Serve(const std::string& path, Answer answer) {
  std::lock_guard lock(state_->mutex);
  state_->answers[path] = std::move(answer);
}

void WebServer::ServeFolder(const std::string& folder) {
  std::lock_guard lock(state_->mutex);
  state_->folder = folder;
}

std::vector<std::string> WebServer::RequestedPaths() const {
  std::lock_guard lock(state_->mutex);
  return state_->requested;
}

bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace kk::test
