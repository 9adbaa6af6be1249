/*
 * Runs web requests on libcurl's multi interface, without threads of its own or waiting. Start
 * configures an easy handle and adds it to the multi handle; Poll drives them all, and the bytes
 * reach Receive from inside that call. When libcurl reports an end, Finish turns its result into
 * the shared response and the transfer is destroyed.
 */
#include "engine/net/transfer.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/error.h"

namespace kk::net {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReadBytes = 512 << 10;  // A frame reads the socket only a few times.

}  // namespace

struct Transfers::Transfer {
  CURLM* multi;
  Limits limits;
  std::shared_ptr<Request::State> request;
  CURL* easy = curl_easy_init();
  char reason[CURL_ERROR_SIZE] = "";

  // An easy handle has to leave the multi handle before it is cleaned up.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    auto& self = *static_cast<Transfer*>(context);
    std::string& body = self.request->response.body;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, 2 more fit and 3 end the transfer.
    if (count > self.limits.bytes - body.size()) return 0;  // ends in CURLE_WRITE_ERROR
    body.append(bytes, count);
    return count;
  }

  void Configure(const std::string& url) {
    const bool secure = curl_strnequal(url.c_str(), "https:", 6);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https cannot be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    // To libcurl, 0 means no limit.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, long(limits.seconds * 1000)));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a stuck name lookup.
    curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReadBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps this pointer and the one to reason, so a Transfer must stay at one address.
    // That is why running_ holds pointers and not the transfers themselves.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, reason);
  }

  // Empty for a success.
  std::string Failure(CURLcode result, long status) const {
    if (result == CURLE_WRITE_ERROR) return "The answer is too large";
    if (result != CURLE_OK && result != CURLE_HTTP_RETURNED_ERROR) {
      return *reason ? reason : curl_easy_strerror(result);
    }
    // FAILONERROR covers statuses from 400 on. Others outside 200 to 299 arrive as CURLE_OK and
    // fail here: 304 / 100 is 3, which gives "HTTP 304".
    return status / 100 == 2 ? "" : fmt::format("HTTP {}", status);
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    Response& response = request->response;
    response.status = static_cast<int>(status);
    response.error = Failure(result, status);
    if (!response.Ok()) response.body = {};
  }
};

Transfers::Transfers() {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = started == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi_) Fail("cannot start libcurl");
}

Transfers::~Transfers() {
  // The transfers' destructors still use multi_, so they must run before its cleanup.
  running_.clear();
  curl_multi_cleanup(multi_);
}

void Transfers::Start(const std::string& url, Limits limits,
                      std::shared_ptr<Request::State> request) {
  std::unique_ptr<Transfer> transfer(new Transfer{multi_, limits, std::move(request)});
  transfer->Configure(url);
  if (curl_multi_add_handle(multi_, transfer->easy) != CURLM_OK) Fail("cannot start a request");
  running_.push_back(std::move(transfer));
}

std::vector<std::shared_ptr<Request::State>> Transfers::Poll() {
  std::vector<std::shared_ptr<Request::State>> complete;
  if (running_.empty()) return complete;

  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const auto found = std::ranges::find(running_, message->easy_handle, &Transfer::easy);
    (*found)->Finish(message->data.result);
    // Erasing destroys the transfer and with it the message, so the result and the request are
    // taken first.
    complete.push_back((*found)->request);
    running_.erase(found);
  }
  return complete;
}

}  // namespace kk::net
