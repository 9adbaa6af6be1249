// The store's own dialog for rating the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kk::services {

class Review {
 public:
  using Done = std::function<void(const std::string& error)>;  // empty on success

  static std::unique_ptr<Review> MakeStandIn();
  virtual ~Review() = default;

  virtual void Request(Done done) = 0;
  // Shows what the last request got. The store never tells what the player did.
  virtual void Launch(Done done) = 0;
};

}  // namespace kk::services
