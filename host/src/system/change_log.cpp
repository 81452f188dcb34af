#include "system/change_log.h"

#include <utility>
#include <vector>

namespace host::change_log {
namespace {

struct Log {
  std::vector<std::function<void()>> inverses;
  std::uint64_t epoch = 1;
  bool recording = false;
};

// Never destroyed: inverses may belong to libraries that are gone by then.
Log& the_log() {
  static Log& log = *new Log;
  return log;
}

}  // namespace

Position checkpoint() {
  Log& log = the_log();
  log.recording = true;
  ++log.epoch;
  return log.inverses.size();
}

void roll_back_to(Position position) {
  Log& log = the_log();
  log.recording = false;
  while (log.inverses.size() > position) {
    const auto inverse = std::move(log.inverses.back());
    log.inverses.pop_back();
    inverse();
  }
  checkpoint();
}

void stop() {
  the_log().recording = false;
  the_log().inverses.clear();
}

bool is_recording() { return the_log().recording; }

void append(std::function<void()> inverse) {
  if (is_recording()) the_log().inverses.push_back(std::move(inverse));
}

std::uint64_t epoch() { return the_log().epoch; }

}  // namespace host::change_log
