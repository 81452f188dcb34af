// The names by which the console's user knows objects.
#include <map>
#include <vector>

#include "host/system/tag_table.h"
#include "system/store.h"

namespace {

std::map<std::string, Tag, std::less<>> objects_by_nickname;
// Each named object's place in `names`, found through the flat table by tag.
host::TagTable nickname_places;
std::vector<std::string> names;

const std::string* nickname_of(Tag object) {
  const std::uint32_t place = nickname_places.find(object);
  return place == host::TagTable::kAbsent ? nullptr : &names[place];
}

}  // namespace

void host::set_nickname(Tag object, std::string_view nickname) {
  Tag& named = objects_by_nickname[std::string{nickname}];
  if (const std::string* old = nickname_of(named); old && *old == nickname) {
    nickname_places.erase(named);
  }
  named = object;
  if (const std::uint32_t place = nickname_places.find(object); place != TagTable::kAbsent) {
    names[place] = nickname;
  } else {
    nickname_places.insert(object, static_cast<std::uint32_t>(names.size()));
    names.emplace_back(nickname);
  }
}

Tag host::find_nicknamed(std::string_view nickname) {
  const auto named = objects_by_nickname.find(nickname);
  return named != objects_by_nickname.end() && om::is_alive(named->second) ? named->second
                                                                           : kNullTag;
}

const std::map<std::string, Tag, std::less<>>& host::all_nicknames() { return objects_by_nickname; }

std::string KXS::OM::label(Tag object) {
  std::string text;
  host::append_label(text, object);
  return text;
}

void host::append_label(std::string& text, Tag object) {
  if (object == kNullTag) {
    text += "none";
  } else if (const std::string* nickname = nickname_of(object)) {
    text += *nickname;
  } else {
    text += om::is_alive(object) ? om::read(object).describe() : "dead object";
  }
}
