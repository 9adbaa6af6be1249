/*
 * Runs HTTP requests against a local test server and checks their results, failures and timing. A
 * request goes on in the background, and its callback is heard while frames are stepped, so Finish
 * steps the world until the request is done. Failures come back as text in the response, not as
 * exceptions.
 */
#include "engine/net/http.h"

#include "support/scene_test.h"
#include "support/temp_folder.h"
#include "support/web_server.h"

namespace kk {
namespace {

using testing::HasSubstr;

class Http : public test::SceneTest {
 protected:
  // The result is read even after a timeout, but the failed expectation has then marked the test.
  net::Response Finish(const net::Request& request) {
    EXPECT_TRUE(test::StepUntil([&] { Step(); }, [&] { return request.IsDone(); }));
    return request.Result();
  }

  test::WebServer server;
};

TEST_F(Http, FollowsARedirectAndCallsBackOnce) {
  // The length is given because of the zero byte in the middle; a body handled as a C string would
  // end after "a".
  const std::string body("a\0b", 3);
  server.Serve("/old", {.status = 302, .location = "/new"});
  server.Serve("/new", {body});
  std::vector<std::string> heard;

  const auto response = Finish(
      net::Get(server.Url("/old"), [&](const auto& answer) { heard.push_back(answer.body); }));
  // Gives a second, wrong callback two more frames to show itself.
  Step(2);

  EXPECT_TRUE(response.Ok());
  EXPECT_THAT(heard, testing::ElementsAre(body));
}

TEST_F(Http, ReportsEachWayOfFailing) {
  test::TempFolder folder;
  // The file exists and can be read, so an error must come from refusing the scheme, not from a
  // missing file.
  const std::string fileUrl = "file://" + folder.Write("secret", "secret").string();
  server.Serve("/broken", {"oops", 500});
  // One byte over the limit of 100 set below. The cut body has exactly 100, so it fails for the
  // lost connection and not for its size.
  server.Serve("/large", {std::string(101, 'x')});
  server.Serve("/cut", {.body = std::string(100, 'x'), .cutOff = true});
  server.Serve("/to-file", {.status = 302, .location = fileUrl});
  server.Serve("/circle", {.status = 302, .location = "/circle"});

  const std::pair<std::string, std::string> cases[] = {{server.Url("/missing"), "404"},
                                                       {server.Url("/broken"), "500"},
                                                       {server.Url("/large"), "too large"},
                                                       {server.Url("/cut"), "closed"},
                                                       {server.Url("/to-file"), "file"},
                                                       {server.Url("/circle"), "redirects"},
                                                       {fileUrl, "file"},
                                                       {"http://127.0.0.1:1/", "connect"}};
  for (const auto& [url, reason] : cases) {
    const auto response = Finish(net::Get(url, {}, {.bytes = 100}));
    EXPECT_THAT(response.error, HasSubstr(reason)) << url;
    // A failed request hands over no body, neither the server's "oops" nor the part received
    // before a cut.
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(Http, RefusesACertificateThatNobodyVouchesFor) {
  test::WebServer impostor(test::WebServer::Tls::SelfSigned);
  impostor.Serve("/", {"hello"});

  EXPECT_THAT(Finish(net::Get(impostor.Url())).error, HasSubstr("certificate"));
}

TEST_F(Http, ASilentServerHoldsUpNothingElseAndTimesOut) {
  server.Serve("/silent", {.hangs = true});
  server.Serve("/quick", {"hello"});
  // This request stays open through the whole test. If requests waited for one another, the quick
  // one could not finish.
  const auto patient = net::Get(server.Url("/silent"), {}, {.seconds = 600});

  EXPECT_EQ(Finish(net::Get(server.Url("/quick"))).body, "hello");
  // The time limit belongs to the single request: this one gives up after 0.05 seconds while the
  // patient one waits on.
  EXPECT_THAT(Finish(net::Get(server.Url("/silent"), {}, {.seconds = 0.05f})).error,
              HasSubstr("time"));
  EXPECT_FALSE(patient.IsDone());
}

TEST_F(Http, EvenAnImmediateFailureWaitsForALaterFrame) {
  std::vector<int> frames;
  net::Get("", [&](const net::Response&) {
    frames.push_back(Time::Frame());
    // Starts a request from inside a callback, when the list of open requests may be in use.
    net::Get("", [&](const net::Response&) { frames.push_back(Time::Frame()); });
    // The error must not escape from the step or lose the request just started. It is counted as
    // one fault, which is taken at the end.
    Fail("a callback's fault");
  });
  EXPECT_TRUE(frames.empty());

  ASSERT_TRUE(test::StepUntil([&] { Step(); }, [&] { return frames.size() == 2; }));
  // The inner request may not be answered in the frame that started it, even though it fails at
  // once.
  EXPECT_LT(frames[0], frames[1]);
  EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
}  // namespace kk
