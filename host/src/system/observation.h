// What the console can see of the stand-in: the user's notices, recorded calls, and pairs of
// calls that were left unbalanced.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/system/tag.h"

namespace host {

// Tells the user something that they would notice on the screen. One line.
void notice(std::string_view line);

// Notes a call whose effect lies outside the stand-in; `show calls` prints it.
void record(std::string_view call);

enum class Log { kCalls, kJournal, kSystem };
void write_to(Log log, std::string_view line);
// The lines written since the last taking. Only the latest several thousand are kept.
std::vector<std::string> take_lines(Log log);
// Every log is read unless the host is told that nobody reads it. What is written to a log that
// nobody reads is dropped, so a writer may spare itself the making of its lines.
void set_log_read(Log log, bool read);
bool is_log_read(Log log);

// How transcripts spell things: 2.5, (1, 0, 2.5), [a, b], "text". Numbers have up to 6 decimals.
std::string text_of(double number);
std::string text_of(const std::array<double, 3>& position);
std::string labels_of(const Tags& objects);
std::string in_quotes(std::string_view text);
// A carriage return, which a user does not see, as "\r", so that a transcript can tell it is there.
std::string visible_returns(std::string_view text);
// With its line breaks as " / ".
std::string on_one_line(std::string_view text);

// A count that the host's checks watch, of one of two kinds:
// - a balance, a depth or count that a command must leave as it found it, such as the open
//   help contexts, which the console checks after each button;
// - registrations, how many of one kind the library holds with the host: listeners, clients,
//   callbacks. A command that fails and is taken back leaves each as it found it, so that none is
//   left pointing at what the command made; the stress drivers check that.
// Define one at namespace scope.
enum class Watch { kBalance, kRegistrations };

template <Watch kKind>
class Watched {
 public:
  Watched(std::string name, std::function<int()> read);
  static const std::vector<const Watched*>& all();

  const std::string name;
  const std::function<int()> read;
};

using Balance = Watched<Watch::kBalance>;
using Registrations = Watched<Watch::kRegistrations>;

// A state that lasts until the user's action is over, such as a held redraw. Define one at
// namespace scope; `end` runs each time the host waits for the user again.
class Lapse {
 public:
  explicit Lapse(std::function<void()> end);
  static void end_all();

  const std::function<void()> end;
};

// Where notices and the end of the host go. Both default to the standard streams.
void set_notice_sink(std::function<void(std::string_view)> sink);
void set_fatal_handler(std::function<void()> end_host);
[[noreturn]] void end_host(std::string_view reason);

}  // namespace host
