#pragma once

#include <coroutine>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace kk {

// A range whose elements are computed by a coroutine as they are read. Nothing runs before
// begin(), and each begin() starts over. The sequence must outlive its iterators.
template <class T>
class LazySequence {
 public:
  // One walk through the sequence: what the coroutine returns, and the range's iterator.
  class Pass {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    struct promise_type {
      std::optional<T> current;

      Pass get_return_object() { return Pass(Handle::from_promise(*this)); }
      std::suspend_always initial_suspend() { return {}; }
      std::suspend_always final_suspend() noexcept { return {}; }
      std::suspend_always yield_value(T value) {
        current = std::move(value);
        return {};
      }
      void return_void() {}
      void unhandled_exception() { throw; }
    };

    Pass(Pass&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Pass& operator=(Pass&& other) noexcept {
      std::swap(handle_, other.handle_);
      return *this;
    }
    ~Pass() {
      if (handle_) handle_.destroy();
    }

    const T& operator*() const { return *handle_.promise().current; }
    Pass& operator++() {
      handle_.resume();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return handle_.done(); }

   private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Pass(Handle handle) : handle_(handle) {}

    Handle handle_;
  };

  explicit LazySequence(std::function<Pass()> walk) : walk_(std::move(walk)) {}

  Pass begin() const {
    Pass pass = walk_();
    ++pass;
    return pass;
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::function<Pass()> walk_;
};

}  // namespace kk
