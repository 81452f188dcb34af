// Temporary object lists, and the journaled call that makes them.
#include "host/journal/object_list.h"

#include "host/journal/runs.h"
#include "host/system/objects.h"
#include "journal/call_text.h"
#include "routing/model/spools.h"

namespace {

// Lets a whole list be handed out as one tag. The held tags are reported as used through links, so
// the object system knows of these references.
struct StoredList : om::Stored<StoredList> {
  explicit StoredList(Tags objects) : objects{std::move(objects)} {}
  void links(om::Links& links) override { links.uses(objects); }
  std::string describe() const override { return "object list"; }
  Tags objects;
};

}  // namespace

namespace VQOpen {

Tags ObjectList::GetObjects(Tag list) const {
  note(host::journal_call("GetObjects", list));
  return om::read<StoredList>(list).objects;
}

void ObjectList::Release(Tag list) const {
  note(host::journal_call("Release", list));
  // Empties the list but keeps the object, so a later GetObjects on the same tag returns no
  // objects.
  om::edit<StoredList>(list)->objects.clear();
}

Tags Routing::Run::GetSpools(Tag run) const {
  note(host::journal_call("GetSpools", run));
  Tags lists;
  // Each spool is moved into its own list in the run's part; a run without spools gives no lists.
  for (Tags& spool : host::find_spools(run)) {
    lists.push_back(om::create(om::read(run).part(), StoredList{std::move(spool)}));
  }
  return lists;
}

}  // namespace VQOpen
