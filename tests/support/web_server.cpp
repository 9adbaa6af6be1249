/*
 * Answers HTTP or HTTPS requests on a loopback port from a thread of its own, with replies that
 * the test sets up. The test thread changes the answers and the folder while handler threads read
 * them, so both sides take the same mutex. A request is recorded and looked up under that lock,
 * but answered outside it, so that a hanging reply does not block the others. The destructor first
 * releases hanging handlers, then stops the server and joins its thread.
 */
#include "support/web_server.h"

#include <httplib.h>

#include <filesystem>
#include <future>
#include <thread>

#include "engine/base/error.h"
#include "engine/content/file.h"

namespace kk::test {

using namespace std::chrono_literals;

namespace {

std::unique_ptr<httplib::Server> SelfSignedServer() {
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  X509_sign(certificate, key.get(), EVP_sha256());
  // The server's TLS context takes its own references, so the local owners may let go on return.
  return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct WebServer::State {
  std::unique_ptr<httplib::Server> server;
  std::string scheme;
  std::thread thread;
  int port = 0;
  std::promise<void> ending;
  // Must stay below the promise: members are initialized in the order of declaration, and this one
  // reads it.
  std::shared_future<void> ended = ending.get_future();

  std::mutex mutex;  // guards the rest
  std::map<std::string, Answer> answers;
  std::string folder;
  std::vector<std::string> requested;

  Answer Find(const std::string& path) {
    std::lock_guard lock(mutex);
    // Recorded before the lookup, so paths that end in a 404 are listed too, and repeated requests
    // appear repeatedly.
    requested.push_back(path);
    if (answers.contains(path)) return answers[path];
    // The path brings its own leading slash, so "/tmp/x" and "/a.txt" join to "/tmp/x/a.txt".
    if (folder.empty() || !std::filesystem::is_regular_file(folder + path)) return {.status = 404};
    return {ReadFile(folder + path)};
  }

  void Respond(const Answer& answer, httplib::Response& response) {
    // Each handler waits on a copy of its own, as several threads may wait at once. Only the
    // destructor ends the wait.
    if (answer.hangs) std::shared_future(ended).wait();
    response.status = answer.status;
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    if (!answer.cutOff) return response.set_content(answer.body, "text/plain");

    // The header announces the full length, but returning false after half of it drops the
    // connection. Of a body of 10 bytes, 5 are sent.
    response.set_content_provider(answer.body.size(), "text/plain",
                                  [body = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size() / 2);
                                    return false;
                                  });
  }
};

WebServer::WebServer(Tls tls) : state_(std::make_unique<State>()) {
  setenv("no_proxy", "127.0.0.1", 1);  // The machine's proxy cannot reach this server.
  // The handlers keep this raw pointer; the state stays at one heap address until the thread is
  // joined.
  State* state = state_.get();
  state->server = tls == Tls::None ? std::make_unique<httplib::Server>() : SelfSignedServer();
  state->scheme = tls == Tls::None ? "http" : "https";
  state->server->set_keep_alive_max_count(1);  // An idle connection would delay the end.
  state->server->Get(".*", [state](const httplib::Request& request, httplib::Response& response) {
    state->Respond(state->Find(request.path), response);
  });
  // Binding before the thread starts makes the port known to Url, and lets a failure surface while
  // there is no thread to join.
  state->port = state->server->bind_to_any_port("127.0.0.1");
  if (state->port < 0) Fail("cannot listen on loopback");
  // The constructor then waits until the server runs, because stop() has no effect on one that has
  // not started, and an early join() would never return.
  state->thread = std::thread([state] { state->server->listen_after_bind(); });
  while (!state->server->is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
  // Must come before stop(): the listening thread waits for its handlers, and a hanging one would
  // keep join() from returning.
  state_->ending.set_value();
  state_->server->stop();
  state_->thread.join();
}

std::string WebServer::Url(const std::string& path) const {
  return fmt::format("{}://127.0.0.1:{}{}", state_->scheme, state_->port, path);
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
  // The condition is asked before the first step, so nothing runs if it already holds. The limit
  // is checked only between steps and cannot interrupt one that blocks.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace kk::test
