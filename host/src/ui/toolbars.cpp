// Toolbars, tickets and gadgets, kept as the lists of what is shown, allowed and active.
#include "host/ui/toolbars.h"

#include <map>
#include <set>

#include "system/observation.h"
#include "system/settings.h"
#include "ui/toolbars.h"

namespace {

// Keeps toolbars, tickets and gadgets as plain state in memory, which the MT_ functions change and
// host::describe_toolbars() turns into lines of text.
std::map<ToolbarHandle, std::string> toolbars;
// Only ever counts up, so the handle of a hidden toolbar is not given out again: after 1 is
// hidden, the next is 2.
int toolbars_made = 0;
std::map<std::string, bool> ticket_availability;
// std::less<> allows a lookup by string_view without building a string.
std::set<std::string, std::less<>> active_gadgets;
int suspensions = 0;
const host::Balance kSuspensions{"suspended toolbars", [] { return suspensions; }};

}  // namespace

ToolbarHandle MT_show_toolbar(std::string_view file) {
  const ToolbarHandle handle{++toolbars_made};
  toolbars[handle] = file;
  return handle;
}

void MT_hide_toolbar(ToolbarHandle toolbar) { toolbars.erase(toolbar); }

void MT_suspend_show_toolbar() { ++suspensions; }
void MT_resume_show_toolbar() { --suspensions; }

void MT_set_ticket_availability(std::string_view ticket, bool available) {
  ticket_availability[std::string{ticket}] = available;
}

bool MT_is_gadget_activated(std::string_view gadget) { return active_gadgets.contains(gadget); }

bool MT_activate_gadget(std::string_view gadget) {
  // A scripted failure leaves the set as it was.
  if (host::scripted_failure(gadget) != ErrorCode::kOk) return false;
  active_gadgets.emplace(gadget);
  return true;
}

std::vector<std::string> host::describe_toolbars() {
  std::vector<std::string> lines;
  for (const auto& [handle, file] : toolbars) lines.push_back("toolbar " + file);
  for (const auto& [ticket, available] : ticket_availability) {
    // A ticket whose availability was never set has no entry and so is not listed.
    if (!available) lines.push_back("unavailable " + ticket);
  }
  return lines;
}
