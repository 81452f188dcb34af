// Callback reasons: lists of functions that the host calls when something happens.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "host/system/guard.h"

// The untyped part of a CallbackReason.
class CallbackList {
 public:
  CallbackList();
  std::size_t size() const;

 protected:
  Registration add_entry(std::shared_ptr<void> function);
  // Visits in order of adding. A callback may add and remove callbacks, itself too.
  void for_each(const std::function<void(void*)>& call) const;

 private:
  struct Entries;
  std::shared_ptr<Entries> entries_;
};

template <class... Arguments>
class CallbackReason : public CallbackList {
 public:
  using Function = std::function<void(Arguments...)>;

  Registration add(Function function) {
    return add_entry(std::make_shared<Function>(std::move(function)));
  }
  void fire(Arguments... arguments) const {
    if (size() == 0) return;
    for_each([&](void* function) { (*static_cast<Function*>(function))(arguments...); });
  }
};

template <class... Arguments>
Registration CALLBACK_add_function(CallbackReason<Arguments...>& reason,
                                   typename CallbackReason<Arguments...>::Function function) {
  return reason.add(std::move(function));
}
