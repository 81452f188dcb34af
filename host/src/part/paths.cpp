// Following paths of names down an assembly.
#include "part/paths.h"

#include "host/part/context.h"
#include "host/part/files.h"
#include "host/system/text.h"
#include "part/model.h"
#include "system/store.h"

namespace host {
namespace {

// An id given by the part's file comes before a plain nickname, and both before a component's
// label. Nicknames are looked up across parts, so a hit in another part is passed over.
Tag find_in_part(Tag part, const std::string& step) {
  for (const Tag object : {find_nicknamed(nickname_of_id(part, step)), find_nicknamed(step)}) {
    if (object != kNullTag && om::read(object).part() == part) return object;
  }
  for (const Tag instance : om::objects_in<Instance>(part)) {
    if (om::read(instance).describe() == step) return OCC_ask_part_occ_of_instance(instance);
  }
  return kNullTag;
}

}  // namespace

std::string nickname_of_id(Tag part, const std::string& id) {
  return PART_ask_name_of_occ_part(part) + "/" + id;
}

Tag find_by_path(Tag part, const std::string& path) {
  Tag found = kNullTag;
  for (const std::string& step : split(path, '/')) {
    // A step that follows something other than a part finds nothing, and the whole path then
    // fails.
    const Tag object = PART_is_part(part) ? find_in_part(part, step) : kNullTag;
    if (object == kNullTag) return kNullTag;
    // The first object is taken as found. Each later one is found in the component's own part and
    // must be raised to its occurrence under the path so far: for "skid/VALVE:2", VALVE:2 is found
    // in the part of skid, then seen through skid.
    found = found == kNullTag ? object : OCC_establish_occurrence(found, object);
    part = OCC_ask_prototype_of_occ(found);
  }
  return found;
}

Tag find_by_path(const std::string& path) {
  for (const Tag part : {CONTEXT_ask_root_part(), CONTEXT_ask_work_part()}) {
    if (const Tag found = find_by_path(part, path)) return found;
  }
  return path.find('/') == std::string::npos ? PART_ask_tag_of_filename(path) : kNullTag;
}

}  // namespace host
