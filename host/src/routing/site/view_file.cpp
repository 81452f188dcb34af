// Reads an application view and its part library. examples/site shows both formats in full.
#include <algorithm>

#include "host/system/errors.h"
#include "routing/site/application_view.h"
#include "system/xml_file.h"

namespace host {
namespace {

using KXS::Routing::ReuseNode;
using pugi::xml_node;

// Bounds the recursion in read_group. A tree's root has depth 0, so 64 groups inside one another
// are accepted and the 65th is refused.
constexpr int kDeepestGroup = 64;

// In the order of LibraryTree::Index.
constexpr std::string_view kTreeNames[] = {"parts", "stock", "space-reservations", "fillers",
                                           "overstock"};
// In the order of DesignRule::Kind.
constexpr std::string_view kRuleNames[] = {"minimum-bend-radius", "minimum-straight-length"};
// In the order of CharxType.
constexpr std::string_view kTypeNames[] = {"integer", "real", "text"};

// The position of the name in the list becomes the enumeration's value, which is why the lists
// above must keep the order of their enumerations: "stock" is at position 1 and gives the index 1.
// The last line counts on refuse not returning, as an unknown name has no position.
template <class Enum>
Enum named(const XmlFile& file, xml_node node, std::string_view name,
           std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) file.refuse(node, formatted("unknown \"%s\"", name));
  return static_cast<Enum>(found - names.begin());
}

CharxValue read_value(const XmlFile& file, xml_node node, const char* attribute, CharxType type) {
  if (type == CharxType::kInteger) return file.integer(node, attribute);
  if (type == CharxType::kReal) return file.real(node, attribute);
  return file.text(node, attribute);
}

CharxType read_type(const XmlFile& file, xml_node node) {
  // An element without a type is text.
  return named<CharxType>(file, node, node.attribute("type").as_string("text"), kTypeNames);
}

// Reads one library file in document order. Title elements fill the table of types, and each other
// element is a tree that replaces the root of the same tree in the view.
class LibraryReader {
 public:
  explicit LibraryReader(const std::string& path) : file_{path, "part-library"} {}

  void read_into(AppView& view) {
    for (const xml_node node : file_.root()) {
      if (node.name() == std::string_view{"title"}) {
        // Types are looked up while a tree is being read, so a title has to stand before the trees
        // that use it. Until it is declared, its values are read as text.
        types_[file_.text(node, "name")] = read_type(file_, node);
      } else {
        const auto tree = named<LibraryTree::Index>(file_, node, node.name(), kTreeNames);
        view.library[tree].root = read_group(node, "", {}, 0);
      }
    }
  }

 private:
  // Every attribute but "name" is a characteristic, which holds for all that lies below too.
  CharxMap with_attributes(xml_node node, CharxMap charx) const {
    for (const pugi::xml_attribute attribute : node.attributes()) {
      if (attribute.name() == std::string_view{"name"}) continue;
      // The table ignores case, so an attribute matches its title however either is capitalised.
      const auto declared = types_.find(attribute.name());
      const CharxType type = declared == types_.end() ? CharxType::kString : declared->second;
      // An attribute on the element replaces the inherited value, so the innermost one wins. The
      // map is the method's own copy, and neither the parent's values nor those of siblings
      // change.
      charx[attribute.name()] = read_value(file_, node, attribute.name(), type);
    }
    return charx;
  }

  ReuseNode read_group(xml_node group, const std::string& identifier, const CharxMap& inherited,
                       int depth) const {
    if (depth > kDeepestGroup) file_.refuse(group, "groups are nested too deeply");
    const CharxMap shared = with_attributes(group, inherited);
    // The root has an empty identifier, so names below it have no leading slash. A group "pipes"
    // inside a group "steel" becomes "steel/pipes", the form in which a start node must be given.
    const std::string prefix = identifier.empty() ? "" : identifier + '/';
    std::vector<ReuseNode> children;
    for (const xml_node node : group) {
      const std::string_view element = node.name();
      if (element == "group") {
        children.push_back(read_group(node, prefix + file_.text(node, "name"), shared, depth + 1));
      } else if (element == "entry") {
        CharxMap entry = with_attributes(node, shared);
        // The name is made from the complete characteristics, inherited ones included, and has to
        // be built before the map is moved into the node on the next line.
        std::string name = prefix + ROUTE_SetStringDataFromPart(entry);
        children.emplace_back(std::move(name), std::move(entry), std::vector<ReuseNode>{});
      } else {
        file_.refuse_element(node);
      }
    }
    // A group's node carries no characteristics of its own. They have already been passed down
    // into each entry below it.
    return {identifier, {}, std::move(children)};
  }

  XmlFile file_;
  std::map<std::string, CharxType, LessIgnoringCase> types_;
};

class ViewReader {
 public:
  explicit ViewReader(const std::string& path) : file_{path, "application-view"} {
    view_->file = path;
  }

  // Can be called only on a temporary or a moved reader, because it gives the view away and leaves
  // the reader without one.
  std::unique_ptr<AppView> read() && {
    // Each element name leads to the method that reads it. Supporting a new element takes a line
    // here and a method.
    static const std::map<std::string_view, void (ViewReader::*)(xml_node)> kReaders = {
        {"callback", &ViewReader::read_callback},
        {"design-rule", &ViewReader::read_design_rule},
        {"discipline", &ViewReader::read_discipline},
        {"material", &ViewReader::read_material},
        {"option", &ViewReader::read_option},
        {"part-characteristic", &ViewReader::read_part_characteristic},
        {"part-library", &ViewReader::read_part_library},
        {"plug-in", &ViewReader::read_plugin},
        {"specification", &ViewReader::read_specification},
        {"stock-characteristic", &ViewReader::read_stock_characteristic},
        {"synonym", &ViewReader::read_synonym},
    };
    view_->name = file_.text(file_.root(), "name");
    for (const xml_node node : file_.root()) {
      const auto reader = kReaders.find(node.name());
      // Has to come before the call below, since an element without a reader has no method to
      // call.
      if (reader == kReaders.end()) file_.refuse_element(node);
      (this->*reader->second)(node);
    }
    return std::move(view_);
  }

 private:
  void read_option(xml_node node) {
    const std::string name = file_.text(node, "name");
    const std::string value = file_.text(node, "value");
    // set_option gives the same answer for an unknown name and for a value that does not fit, so
    // the message names both.
    if (!set_option(*view_, name, value)) {
      file_.refuse(node, formatted("there is no option \"%s\" with the value \"%s\"", name, value));
    }
  }

  void read_part_library(xml_node node) {
    // The library's file name is taken relative to the view's file. The trees must be read before
    // the loop below, which looks up the start nodes in them.
    LibraryReader{file_.beside(file_.text(node, "file"))}.read_into(*view_);
    for (const xml_node start : node.children("start")) {
      const auto index =
          named<LibraryTree::Index>(file_, start, file_.text(start, "tree"), kTreeNames);
      LibraryTree& tree = view_->library[index];
      tree.start = file_.text(start, "node");
      if (!tree.root.FindByIdentifier(tree.start)) {
        file_.refuse(start, formatted("the library has no node \"%s\"", tree.start));
      }
    }
  }

  LibrarySelection read_selection(xml_node node) const {
    LibrarySelection selection{.name = file_.text(node, "name")};
    for (const xml_node filter : node.children("filter")) {
      // A filter that cannot be parsed is reported, but it stays in the selection and the view
      // still loads. Other mistakes in this file are refused.
      if (!selection.filters.emplace_back(filter.child_value()).is_parsed()) {
        ERROR_lprintf(formatted("%s: cannot parse the filter \"%s\"\n", file_.place_of(filter),
                                filter.child_value()));
      }
    }
    return selection;
  }

  void read_discipline(xml_node node) { view_->disciplines.push_back(read_selection(node)); }
  void read_specification(xml_node node) { view_->specifications.push_back(read_selection(node)); }

  void read_characteristic(xml_node node, DefinedTitles& titles) const {
    const CharxType type = read_type(file_, node);
    // A characteristic is optional unless the element says that it is required.
    CharxMap& defined = node.attribute("required").as_bool() ? titles.required : titles.optional;
    // Without a default the title is still defined, with an empty text of the declared type, so
    // that its type is known.
    defined[file_.text(node, "title")] = node.attribute("default")
                                             ? read_value(file_, node, "default", type)
                                             : CharxValue::FromText(type, "");
  }

  void read_part_characteristic(xml_node node) { read_characteristic(node, view_->part_titles); }
  void read_stock_characteristic(xml_node node) { read_characteristic(node, view_->stock_titles); }

  void read_synonym(xml_node node) {
    view_->synonyms.emplace_back(file_.text(node, "of"), file_.text(node, "title"));
  }

  void read_material(xml_node node) { view_->materials.push_back(file_.text(node, "name")); }

  // The limit is in millimetres whatever the units of the part, as limit_in converts it at each
  // check. A rule takes part in concurrent checks unless the element turns that off.
  void read_design_rule(xml_node node) {
    view_->design_rules.push_back(
        {.name = file_.text(node, "name"),
         .kind = named<DesignRule::Kind>(file_, node, file_.text(node, "check"), kRuleNames),
         .limit = file_.real(node, "limit"),
         .concurrent = node.attribute("concurrent").as_bool(true)});
  }

  void read_plugin(xml_node node) {
    // A reason has one plug-in, so a later element for the same reason replaces the earlier one.
    view_->plugins[PluginReason{file_.integer(node, "reason")}] = file_.text(node, "function");
  }

  void read_callback(xml_node node) {
    // Callbacks are added and do not replace each other, so one reason can have several, and
    // ROUTE_execute_callbacks runs them in turn.
    view_->callbacks.emplace(RoutingCallbackReason{file_.integer(node, "reason")},
                             file_.text(node, "function"));
  }

  XmlFile file_;
  std::unique_ptr<AppView> view_ = std::make_unique<AppView>();
};

}  // namespace

std::unique_ptr<AppView> read_application_view(const std::string& file) {
  return ViewReader{file}.read();
}

}  // namespace host
