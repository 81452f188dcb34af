// Verbs for what a site configures: the application view, preferences and plug-ins.
#include "console/verbs.h"
#include "host/system/modules.h"
#include "host/system/objects.h"
#include "routing/site/part_library.h"
#include "routing/site/plugins.h"
#include "routing/site/preferences.h"

namespace console {
namespace {

// Returns the view itself and not a copy, because the verbs below write into its plug-ins,
// callbacks and part titles through this reference. The null check must precede the dereference.
AppView& current_view() {
  if (!ROUTE_ask_current_app_view()) throw host::Refusal{"there is no current application view"};
  return *ROUTE_ask_current_app_view();
}

void set_view_option(Words& words) {
  // NAME and VALUE are read in two statements, since C++ leaves open the order in which the
  // arguments of one call are evaluated.
  const std::string name = words.text();
  const std::string value = words.text();
  // The one false result does not tell an unknown name from an unfit value, so the message names
  // both.
  if (!host::set_option(current_view(), name, value)) {
    throw host::Mistake{
        formatted("there is no option %s with the value %s; try \"show view-options\"", name,
                  host::in_quotes(value))};
  }
}

void show_view_options(Words& words) {
  const std::string prefix = words.empty() ? "" : words.text();
  std::vector<std::string> lines;
  for (const host::ViewOption& option : host::options_of(current_view())) {
    // The empty prefix that stands for a missing word begins every name, so all options are then
    // listed.
    if (option.name.starts_with(prefix))
      lines.push_back(formatted("%s %s", option.name, option.text()));
  }
  print_all(lines);
}

// The part numbers at and under a node of the part library, in the library's order.
void collect_part_numbers(const KXS::Routing::ReuseNode& node, std::vector<std::string>& numbers) {
  // Goes depth first, a node's own number before those of its children. A node without a part
  // number adds nothing, but its children are still visited.
  const CharxValue* number =
      ROUTE_FindByTitleInCharx(node.GetCharacteristics(), charx_title::kPartNumber);
  if (number) numbers.push_back(number->GetString());
  for (const KXS::Routing::ReuseNode& child : node.GetChildren()) {
    collect_part_numbers(child, numbers);
  }
}

// Sets the preferred stock, or clears it when no word follows. The library is searched before the
// preference is touched, so an unknown number leaves the old choice in force.
void set_default_stock(Words& words) {
  // The word is only peeked at here, so that the error branch can still read it with words.text()
  // for its message.
  const CharxMap* entry =
      words.empty() ? nullptr : host::find_library_entry(std::string{words.peek()});
  // A null entry has two meanings: without a word it asks for no stock, with one it means that the
  // library lacks it. Only the second is a mistake.
  if (!words.empty() && !entry) {
    std::vector<std::string> stock;
    collect_part_numbers(host::start_node(LibraryKind::kStock), stock);
    throw host::Mistake{formatted("the part library has no entry %s; its stock is %s", words.text(),
                                  stock.empty() ? "none" : joined(stock, ", "))};
  }
  // Uses up the word that was peeked at above, so that it is not left over on the line.
  words.rest();
  // Replaces the whole choice, so characteristics applied to the former stock go with it. An empty
  // CharxMap stands for no preference.
  host::preferences.stock = {.entry = entry ? *entry : CharxMap{}};
}

void show_default_stock(Words&) {
  const auto show = [](const char* kind, const LibraryChoice& choice) {
    std::string line = formatted("%s: %s", kind, ROUTE_SetStringDataFromPart(choice.entry));
    // Each applied characteristic is appended to the line: a title COLOR with the value RED adds
    // ", COLOR=RED".
    for (const auto& [title, value] : choice.applied)
      line += ", " + title + '=' + value.GetString();
    host::notice(line);
  };
  show("stock", host::preferences.stock);
  show("overstock", host::preferences.overstock);
  show("space reservation", host::preferences.space_reservation);
  show("filler", host::preferences.filler_stock);
}

// Each branch assigns a whole new structure, so no radius lingers: "bend 5" followed by "miter"
// leaves the type kMiter with the default radius. The radius is read before the assignment takes
// place, so a bad number leaves the old preference as it was.
void set_default_corner(Words& words) {
  using Type = UF_ROUTE_corner_pref_s::Type;
  UF_ROUTE_corner_pref_s& corner = host::preferences.corner;
  if (words.accept("none")) {
    corner = {};
  } else if (words.accept("miter")) {
    corner = {.type = Type::kMiter};
  } else if (words.accept("bend")) {
    corner = {.type = Type::kBend, .radius = words.positive_real()};
  } else if (words.accept("bend-table")) {
    corner = {.type = Type::kBendTable, .radius = words.positive_real()};
  } else {
    throw host::Mistake{"none, miter, bend or bend-table expected"};
  }
}

// It fails at the point `name`. An answer scripted for `name` is the part that it chooses. One
// that is told of a navigator's selection says whether its objects were selected.
Plugin recording_plugin(const std::string& name, bool told_of_selection = true) {
  // The name and the flag are captured by copy, because the plug-in is kept and called long after
  // the verb that made it has returned.
  return [name, told_of_selection](PluginData& data) {
    // The shape of the record follows the data. With the name P and request 3 it reads "plug-in
    // P(3, selected, ...)" or "plug-in P(3, ...)" for a list of objects, "plug-in P(3, LABEL)" for
    // a single object, and "plug-in P(3)" for none. The list goes before the single object when
    // both are set.
    if (!data.objects.empty() && told_of_selection) {
      host::record(formatted("plug-in %s(%d, %s, %s)", name, data.request,
                             data.selected ? "selected" : "deselected",
                             host::labels_of(data.objects)));
    } else if (!data.objects.empty()) {
      host::record(
          formatted("plug-in %s(%d, %s)", name, data.request, host::labels_of(data.objects)));
    } else {
      host::record(data.object
                       ? formatted("plug-in %s(%d, %s)", name, data.request, om::label(data.object))
                       : formatted("plug-in %s(%d)", name, data.request));
    }
    // Comes after the record, so that a call that is made to fail has still been recorded.
    host::fault_point(name);
    // Without a scripted answer the part name is emptied and the result is 1. With the answer
    // "P25" the name is P25 and the result 0.
    data.part_name = host::scripted_answer(name).value_or("");
    return data.part_name.empty() ? 1 : 0;
  };
}

// Installs the plug-in in one of two places: the registry, which takes the function itself, or the
// current view, which holds just a name that is looked up in the function table.
void install_plugin(Words& words) {
  const PluginReason reason{words.integer()};
  const std::string name = words.text();
  // Of the plug-ins made here, those for a navigator's selection alone record "selected" or
  // "deselected".
  const Plugin plugin = recording_plugin(name, reason == PluginReason::kNavigatorSelection);
  // This branch returns before current_view() is asked, so a registered plug-in can be installed
  // when there is no view.
  if (words.accept("registered")) {
    KXS::Routing::PluginRegistry::GetInstance().RegisterPlugin(reason, plugin);
    return;
  }
  // The view keeps one name for each reason, so a second plug-in for the same reason takes the
  // place of the first.
  current_view().plugins[reason] = name;
  // With "missing" the view names a function that this verb does not put into the table, which
  // lets a command meet a plug-in that cannot be found. A function registered earlier under that
  // name stays.
  if (!words.accept("missing")) FTABLE_register_function(name, plugin);
}

void install_callback(Words& words) {
  const RoutingCallbackReason reason{words.integer()};
  const std::string name = words.text();
  // Asked for before the function is registered, so without a current view the verb throws and
  // leaves the function table alone.
  current_view().callbacks.emplace(reason, name);
  FTABLE_register_function(
      name, RoutingCallback{[name](std::span<const Tag> objects) {
        host::record(
            formatted("callback %s(%s)", name, host::labels_of({objects.begin(), objects.end()})));
        // Unlike recording_plugin, which passes a fault point, the callback hands the failure
        // scripted under its name back as its integer result.
        return static_cast<int>(host::scripted_failure(name));
      }});
}

// The view's parts then want the characteristic, with the empty text as its default.
void add_part_characteristic(Words& words) {
  const std::string title = words.text();
  // The word "required" picks the map that takes the title; without it the title is optional.
  // Naming a title again in the same map sets its default back to the empty text.
  host::DefinedTitles& titles = current_view().part_titles;
  (words.accept("required") ? titles.required : titles.optional)[title] = CharxValue{""};
}

const Verb kVerbs[] = {
    {"view-option", "NAME VALUE",
     "change an option of the current application view; until allow-navigator-column-edit is "
     "on, which User Preferences' \"Allow Edit of Navigator Column Data\" also sets, \"Create "
     "Connection\" is hidden, and so are Edit Connection and five others; connection-export-format "
     "and component-export-format name the display format (\"format\") that the route lists "
     "export",
     set_view_option},
    {"part-characteristic", "TITLE [required]",
     "have the current application view want a characteristic on the parts that are placed",
     add_part_characteristic},
    {"show view-options", "[PREFIX]", "list the options of the current application view",
     show_view_options},
    {"default-stock", "[PART_NUMBER]",
     "prefer a stock of the part library, such as the sample site's P25, or none; without one, "
     "Create Path's \"Assign Stock\" is greyed",
     set_default_stock},
    {"show default-stock", "", "list the preferred stock of each kind", show_default_stock},
    {"default-corner", "none|miter|bend RADIUS|bend-table RADIUS",
     "prefer the kind of corner that Create Path's Assign Default Corner makes",
     set_default_corner},
    {"plug-in", "REASON NAME [registered|missing]",
     "install a plug-in that records its calls; the view names it unless it is registered",
     install_plugin},
    {"function", "NAME",
     "put a plug-in that records its calls into the host's function table, where a command looks "
     "for it by its name, such as SEGMENT_SELECTED",
     [](Words& words) {
       const std::string name = words.text();
       // The same name is the key in the table and the name in the records. With the flag left at
       // its default, a call that carries objects records whether they were selected.
       FTABLE_register_function(name, recording_plugin(name));
     }},
    {"routing-callback", "REASON NAME", "install a user callback that records its calls",
     install_callback},
};

}  // namespace
}  // namespace console
