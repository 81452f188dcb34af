// The names by which the console's user knows objects.
#include <map>
#include <unordered_map>

#include "system/store.h"

namespace {

std::map<std::string, Tag, std::less<>> objects_by_nickname;
std::unordered_map<Tag, std::string> nicknames;

}  // namespace

void host::set_nickname(Tag object, std::string_view nickname) {
  Tag& named = objects_by_nickname[std::string{nickname}];
  if (const auto old = nicknames.find(named); old != nicknames.end() && old->second == nickname) {
    nicknames.erase(old);
  }
  named = object;
  nicknames[object] = nickname;
}

Tag host::find_nicknamed(std::string_view nickname) {
  const auto named = objects_by_nickname.find(nickname);
  return named != objects_by_nickname.end() && om::is_alive(named->second) ? named->second
                                                                           : kNullTag;
}

const std::map<std::string, Tag, std::less<>>& host::all_nicknames() { return objects_by_nickname; }

std::string KXS::OM::label(Tag object) {
  if (object == kNullTag) return "none";
  if (const auto named = nicknames.find(object); named != nicknames.end()) return named->second;
  return is_alive(object) ? read(object).describe() : "dead object";
}
