// Storing filters, listing them, and the Import and Export of filter files.
#include <optional>
#include <unordered_set>
#include <vector>

#include "host/geometry/update.h"
#include "host/part/context.h"
#include "host/part/part.h"
#include "host/routing/electrical/configuration.h"
#include "host/routing/electrical/route_list_files.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "host/system/text_files.h"
#include "host/ui/messages.h"
#include "rlist/file_exchange.h"
#include "rlist/filters.h"
#include "rlist/reports.h"
#include "rlist/route_list_objects.h"

namespace {

// Turns clauses into named filters, prints the work part's filters in two columns, and moves
// filters to and from files. An import goes file by file: the file's filters are loaded into the
// part first, then each loaded name is checked against the others there, with the user deciding a
// clash. The losing filters gather in a PendingDeletions and stay in the part until the file's
// last filter is resolved.
constexpr char kExtension[] = "flt";
constexpr char kInitialPattern[] = "*.flt";
constexpr std::size_t kListingWidth = 56;
constexpr std::size_t kNameColumn = 30;

// A 5-character name gets 25 spaces, so that the clauses line up; a 31-character name no longer
// fits the column and gets two spaces to keep it apart from its clause.
std::string padded_name(const std::string& name) {
  if (name.size() > kNameColumn) return name + "  ";
  return name + std::string(kNameColumn - name.size(), ' ');
}

// No value means that no file was chosen, and the import then ends before anything is loaded.
std::optional<std::vector<std::string>> files_to_import() {
  if (UI_RLIST_imports_from_pdm()) return UI_RLIST_fetch_pdm_file(kPdmFilterFetch);
  const auto file =
      UI_RLIST_ask_own_file(kInitialPattern, "Import Filter File", "Choose filter file to import");
  if (!file) return std::nullopt;
  return std::vector<std::string>{*file};
}

// The filters that an import deletes once every loaded one is resolved, each with the filter that
// takes its place on the lists (none for a loaded one that the user refused).
class PendingDeletions {
 public:
  void add(Tag filter, Tag survivor = kNullTag) {
    // The set lets a filter in once, so it cannot be deleted twice; when it is added again, the
    // survivor given first stands.
    if (pending_.insert(filter).second) deletions_.emplace_back(filter, survivor);
  }
  bool contains(Tag filter) const { return pending_.contains(filter); }

  void carry_out() const {
    // The pairs go over in the order in which they were added, and one update follows for the
    // whole batch.
    delete_replaced_objects(deletions_);
    static_cast<void>(UPDATE_do_update());
  }

 private:
  std::unordered_set<Tag> pending_;
  std::vector<std::pair<Tag, Tag>> deletions_;
};

// A loaded filter whose name is in use replaces the others of that name, or goes; true when it
// stays. One that an earlier filter of the same file replaced is passed over.
bool resolve_clash(Tag loaded, PendingDeletions& pending) {
  // With two loaded filters of one name, a Yes for the first puts the second on the pending list,
  // so the user is not asked about it again.
  if (pending.contains(loaded)) return false;
  const std::string name = RLIST_ask_filter_name(loaded);
  Tags same_name = RLIST_find_filters(name);
  // Filters already given up are still in the part and are found by name. Counting them would
  // report clashes that are settled.
  std::erase_if(same_name, [&](Tag other) { return pending.contains(other); });
  // The loaded filter is in the part already and counts itself, so a single match means that the
  // name was free.
  if (same_name.size() <= 1) return true;
  const Response answer = mtWarningDialog(
      "Import Filter",
      formatted("Do you want to overwrite filter file %s with the one from the import file?", name),
      {{"&Yes", Response::kYes}, {"&No", Response::kNo}});
  // Whatever is not Yes counts as a refusal: the loaded filter goes, with no survivor to take its
  // place.
  if (answer != Response::kYes) {
    pending.add(loaded);
    return false;
  }
  for (const Tag other : same_name) {
    if (other != loaded) pending.add(other, loaded);
  }
  return true;
}

Tags import_file(const std::string& file_name) {
  Tags kept;
  PendingDeletions pending;
  for (const Tag loaded :
       UI_RLIST_load_objects_from_file("import_filter_file", file_name, kRlistLoadFilters)) {
    if (resolve_clash(loaded, pending)) kept.push_back(loaded);
  }
  // A filter kept early can be marked by a later clash; the caller must not receive a tag that is
  // about to be deleted.
  std::erase_if(kept, [&](Tag filter) { return pending.contains(filter); });
  pending.carry_out();
  return kept;
}

}  // namespace

// Negating rewrites both strings before the name is looked up, so "A" with "( x == 1 )" is sought
// and stored as "NOT_A" with "(!(( x == 1 )))". Passing the same strings in again with `negate`
// set would wrap them twice. Without a name or clause, `filter` is left untouched.
bool UI_RLIST_store_filter(std::string& name, std::string& clause, bool negate, Tag& filter) {
  if (name.empty() || clause.empty()) return false;
  if (negate) {
    clause = "(!(" + clause + "))";
    name = "NOT_" + name;
  }
  // An existing filter keeps its tag, which is handed back although the answer is false; its
  // clause is written only when it differs.
  if (const Tag existing = RLIST_get_flt_tag_from_name(name)) {
    filter = existing;
    if (RLIST_ask_filter_clause(existing) != clause) RLIST_set_filter_clause(existing, clause);
    return false;
  }
  filter = RLIST_create_filter(CONTEXT_ask_work_part(), name, clause);
  return true;
}

void UI_RLIST_list_filters() {
  UI_RLIST_open_listing();
  const Tag part = CONTEXT_ask_work_part();
  listUIaddLine(nat110("Filters present in:") + PART_ask_filename_of_part(part));
  listUIaddLine(std::string(kListingWidth, '-'));
  const Tags filters = RLIST_ask_filters(part);
  if (filters.empty()) {
    listUIaddLine("");
    listUIaddLine(nat110("No Filters Found"));
    return;
  }
  listUIaddLine(padded_name(nat110("Filter Name")) + nat110("Filter Clause"));
  listUIaddLine(std::string(kListingWidth, '-'));
  for (const Tag filter : filters) {
    listUIaddLine(padded_name(RLIST_ask_filter_name(filter)) + RLIST_ask_filter_clause(filter));
  }
}

void export_filter_file() {
  const auto file =
      UI_RLIST_ask_own_file(kInitialPattern, "Export Filter File", "Specify filter file to export");
  if (!file) return;
  RLIST_export_filters(UI_RLIST_with_extension(*file, kExtension));
}

Tags import_filter_file() {
  const auto files = files_to_import();
  if (!files) return {};
  Tags kept;
  // Each file is resolved completely before the next is loaded, so a later file's names are
  // compared with what the earlier ones left in the part.
  for (const std::string& file : *files) {
    const Tags from_file = import_file(file);
    kept.insert(kept.end(), from_file.begin(), from_file.end());
    // Each file tells what it brought.
    if (!from_file.empty()) {
      mtStatusArea(formatted("Imported %d new filters", static_cast<int>(from_file.size())));
    }
  }
  return kept;
}
