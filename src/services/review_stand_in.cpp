#include <utility>

#include "engine/base/log.h"
#include "services/review.h"
#include "services/stand_in.h"

namespace kk::services {
namespace {

// There is no store to go to, so it behaves like one that chooses not to show its dialog.
class LocalReview : public Review {
  void Request(Done done) override {
    requested_ = !Failures::Strike(&Failures::reviewRequest);
    Later([done, ok = requested_] { done(ok ? "" : "ErrorRequestingFlow"); });
  }

  void Launch(Done done) override {
    const bool ok = std::exchange(requested_, false) && !Failures::Strike(&Failures::reviewLaunch);
    if (ok) log::Info("The review flow was launched");
    Later([done, ok] { done(ok ? "" : "ErrorLaunchingFlow"); });
  }

  bool requested_ = false;
};

}  // namespace

std::unique_ptr<Review> Review::MakeStandIn() { return std::make_unique<LocalReview>(); }

}  // namespace kk::services
