// Scope guards for everything that comes in pairs.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// Base of a guard, which is neither copied nor moved.
class Guard {
 protected:
  Guard() = default;
  ~Guard() = default;

 public:
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
};

// Runs `action`, which must not throw, on every way out of a scope.
class [[nodiscard]] ScopeExit : Guard {
 public:
  explicit ScopeExit(std::function<void()> action) : action_{std::move(action)} {}
  ~ScopeExit() { action_(); }

 private:
  std::function<void()> action_;
};

// Keeps a callback registered until it is destroyed, reset or assigned to.
class [[nodiscard]] Registration {
 public:
  Registration() = default;
  explicit Registration(std::function<void()> remove) : remove_{std::move(remove)} {}
  Registration(Registration&& other) noexcept : remove_{std::exchange(other.remove_, nullptr)} {}
  Registration& operator=(Registration&& other) noexcept {
    reset();
    remove_ = std::exchange(other.remove_, nullptr);
    return *this;
  }
  ~Registration() { reset(); }

  explicit operator bool() const { return remove_ != nullptr; }
  void reset() {
    if (remove_) std::exchange(remove_, nullptr)();
  }
  // Leaves the callback registered for the life of the host.
  void keep() { remove_ = nullptr; }

 private:
  std::function<void()> remove_;
};

// Runs `work`; when it raises, runs `tidy` and raises the same error again. Unlike a guard's
// action, `tidy` may change the model and so raise in its turn: its error then goes on instead.
template <class Work, class Tidy>
decltype(auto) tidy_on_failure(Work&& work, Tidy&& tidy) {
  try {
    return std::invoke(std::forward<Work>(work));
  } catch (...) {
    std::invoke(std::forward<Tidy>(tidy));
    throw;
  }
}

// Runs `work`, then `tidy` whichever way `work` ends; `tidy` may raise, as above.
template <class Work, class Tidy>
decltype(auto) tidy_afterwards(Work&& work, Tidy&& tidy) {
  if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
    tidy_on_failure(std::forward<Work>(work), tidy);
    std::invoke(tidy);
  } else {
    auto result = tidy_on_failure(std::forward<Work>(work), tidy);
    std::invoke(tidy);
    return result;
  }
}
