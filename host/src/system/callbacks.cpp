#include "host/system/callbacks.h"

#include <cstdint>
#include <map>

#include "system/observation.h"

struct CallbackList::Entries {
  std::map<std::uint64_t, std::shared_ptr<void>> functions;  // in order of adding
  std::uint64_t next_id = 0;
};

namespace {

int registered = 0;
const host::Registrations kRegistered{"callbacks", [] { return registered; }};

}  // namespace

CallbackList::CallbackList() : entries_{std::make_shared<Entries>()} {}

std::size_t CallbackList::size() const { return entries_->functions.size(); }

Registration CallbackList::add_entry(std::shared_ptr<void> function) {
  const std::uint64_t id = entries_->next_id++;
  entries_->functions[id] = std::move(function);
  ++registered;
  return Registration{
      [entries = entries_, id] { registered -= static_cast<int>(entries->functions.erase(id)); }};
}

void CallbackList::for_each(const std::function<void(void*)>& call) const {
  const auto& functions = entries_->functions;
  const std::uint64_t first_new_id = entries_->next_id;
  for (auto entry = functions.begin(); entry != functions.end() && entry->first < first_new_id;) {
    const auto [id, function] = *entry;  // a copy, since the call may remove the entry
    call(function.get());
    entry = functions.upper_bound(id);
  }
}
