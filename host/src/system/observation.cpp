#include "system/observation.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>

#include "host/system/objects.h"
#include "host/system/text.h"
#include "system/store.h"

namespace host {
namespace {

constexpr std::size_t kKeptLines = 5000;

struct Observer {
  std::function<void(std::string_view)> notice_sink;
  std::function<void()> fatal_handler;
  std::map<Log, std::deque<std::string>> logs;
  std::set<Log> unread;
  std::vector<const Balance*> balances;
  std::vector<const Registrations*> registrations;
  std::vector<const Lapse*> lapses;
};

// Never destroyed: the destructors of other statics may still have something to say.
Observer& observer() {
  static Observer& instance = *new Observer;
  return instance;
}

template <Watch kKind>
std::vector<const Watched<kKind>*>& watched() {
  if constexpr (kKind == Watch::kBalance) {
    return observer().balances;
  } else {
    return observer().registrations;
  }
}

}  // namespace

void notice(std::string_view line) {
  if (observer().notice_sink) return observer().notice_sink(line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void record(std::string_view call) { write_to(Log::kCalls, call); }

void write_to(Log log, std::string_view line) {
  if (!is_log_read(log)) return;
  auto& lines = observer().logs[log];
  if (lines.size() == kKeptLines) lines.pop_front();
  lines.push_back(on_one_line(line));
}

std::vector<std::string> take_lines(Log log) {
  const auto lines = std::exchange(observer().logs[log], {});
  return {lines.begin(), lines.end()};
}

void set_log_read(Log log, bool read) {
  if (read) {
    observer().unread.erase(log);
  } else {
    observer().unread.insert(log);
  }
}

bool is_log_read(Log log) { return !observer().unread.contains(log); }

std::string text_of(double number) {
  std::string text = formatted("%.6f", number);
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string text_of(const std::array<double, 3>& position) {
  return formatted("(%s, %s, %s)", text_of(position[0]), text_of(position[1]),
                   text_of(position[2]));
}

std::string labels_of(const Tags& objects) {
  std::string labels = "[";
  for (const Tag object : objects) {
    if (labels.size() > 1) labels += ", ";
    append_label(labels, object);
  }
  labels += ']';
  return labels;
}

std::string in_quotes(std::string_view text) { return formatted("\"%s\"", on_one_line(text)); }

std::string on_one_line(std::string_view text) {
  return visible_returns(joined(split(text, '\n'), " / "));
}

std::string visible_returns(std::string_view text) {
  std::string shown;
  for (const char c : text) shown += c == '\r' ? std::string{"\\r"} : std::string{c};
  return shown;
}

template <Watch kKind>
Watched<kKind>::Watched(std::string name, std::function<int()> read)
    : name{std::move(name)}, read{std::move(read)} {
  watched<kKind>().push_back(this);
}

template <Watch kKind>
const std::vector<const Watched<kKind>*>& Watched<kKind>::all() {
  return watched<kKind>();
}

template class Watched<Watch::kBalance>;
template class Watched<Watch::kRegistrations>;

Lapse::Lapse(std::function<void()> end) : end{std::move(end)} { observer().lapses.push_back(this); }

void Lapse::end_all() {
  for (const Lapse* lapse : observer().lapses) lapse->end();
}

void set_notice_sink(std::function<void(std::string_view)> sink) {
  observer().notice_sink = std::move(sink);
}

void set_fatal_handler(std::function<void()> end_host) {
  observer().fatal_handler = std::move(end_host);
}

void end_host(std::string_view reason) {
  notice("fatal: " + on_one_line(reason));
  if (observer().fatal_handler) observer().fatal_handler();
  std::fflush(nullptr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace host
