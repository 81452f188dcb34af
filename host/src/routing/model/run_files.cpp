// Writing and reading the stand-in's run files. A run file is
//
//   <run id="A" type="Process">
//     <attribute title="SPECIFICATION" text="CS150"/>
//     <item list="from|to|member" reference="P1"> <attribute title="OD" real="33.7"/> </item>
//   </run>
//
// An item is bound to the object of the part that bears its reference id, or else to a stub item
// that carries its characteristics.
#include "routing/model/run_files.h"

#include <algorithm>
#include <filesystem>

#include "host/part/attributes.h"
#include "host/routing/characteristics.h"
#include "host/routing/run_compare.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "routing/model/run.h"
#include "system/settings.h"
#include "system/xml_file.h"

namespace host {
namespace {

constexpr char kRunElement[] = "run";
constexpr char kItemElement[] = "item";
constexpr char kAttributeElement[] = "attribute";
constexpr char kExtension[] = ".xml";

Setting<std::string> pdm_run_files{"pdm.run-files", ""};

// Both the writer and the reader go by this table, so the names are part of the file format:
// changing one makes existing files unreadable. Its order is also the order in which the lists are
// written.
constexpr std::array kLists{std::pair{RunItemKind::kFrom, "from"},
                            std::pair{RunItemKind::kTo, "to"},
                            std::pair{RunItemKind::kMember, "member"}};

// The attributes are kept beside the run's record because they can be set only once the run
// exists.
struct RunFile {
  run_data_t run;
  std::vector<KXS::Attr::UserAttribute> attributes;
};

// The name of the XML attribute carries the type: an int 5 becomes integer="5" and a double
// becomes real="...". read_value relies on this to give back the same type.
void write_value(pugi::xml_node node, const KXS::Attr::Value& value) {
  if (const int* integer = std::get_if<int>(&value)) {
    node.append_attribute("integer") = *integer;
  } else if (const double* real = std::get_if<double>(&value)) {
    node.append_attribute("real") = *real;
  } else {
    node.append_attribute("text") = std::get<std::string>(value).c_str();
  }
}

void write_characteristics(pugi::xml_node node, const CharxMap& charx) {
  for (const auto& [title, value] : charx) {
    pugi::xml_node attribute = node.append_child(kAttributeElement);
    attribute.append_attribute("title") = title.c_str();
    switch (value.GetType()) {
      case CharxType::kInteger:
        write_value(attribute, value.GetInteger());
        break;
      case CharxType::kReal:
        write_value(attribute, value.GetReal());
        break;
      // Any type but integer and real is written as text, and so comes back as a string.
      default:
        write_value(attribute, value.GetString());
    }
  }
}

KXS::Attr::Value read_value(const XmlFile& file, pugi::xml_node node) {
  // The first of integer, real and text that is present decides the type. A node with neither
  // number must have a text, which file.text reads.
  if (node.attribute("integer")) return file.integer(node, "integer");
  if (node.attribute("real")) return file.real(node, "real");
  return file.text(node, "text");
}

CharxValue charx_of(const KXS::Attr::Value& value) {
  // The held type picks the CharxValue constructor, so an integer stays an integer and does not
  // turn into a real.
  return std::visit([](const auto& held) { return CharxValue{held}; }, value);
}

RunItemKind list_of(const XmlFile& file, pugi::xml_node item) {
  const std::string list = file.text(item, "list");
  for (const auto& [kind, name] : kLists) {
    if (list == name) return kind;
  }
  // Nothing is returned after this, so refuse must not come back: it has to leave by raising.
  file.refuse(item, "the list is from, to or member");
}

RunFile read_run_file(const std::string& path) {
  const XmlFile file{path, kRunElement};
  RunFile read;
  read.run.run_id = file.text(file.root(), "id");
  // The type is optional, as write_run_file leaves it out when empty; as_string then gives an
  // empty string.
  read.run.run_type = file.root().attribute("type").as_string();
  for (const pugi::xml_node node : file.root().children()) {
    // Comments and text between the elements are passed over, while an element of an unexpected
    // name is refused.
    if (node.type() != pugi::node_element) continue;
    if (node.name() == std::string_view{kAttributeElement}) {
      read.attributes.push_back({file.text(node, "title"), read_value(file, node)});
      continue;
    }
    if (node.name() != std::string_view{kItemElement}) file.refuse_element(node);
    run_item_data_t item;
    item.kind = list_of(file, node);
    item.reference_id = file.text(node, "reference");
    CharxMap charx;
    for (const pugi::xml_node attribute : node.children(kAttributeElement)) {
      charx.emplace(file.text(attribute, "title"), charx_of(read_value(file, attribute)));
    }
    item.characteristics = KXS::Routing::Routing_CopyUStringCharxMapToLegacy(charx);
    // The kind's value less one is the index of its list. This holds only while the kinds From, To
    // and member are numbered 1, 2 and 3, the order in which ROUTE_run_create_missing_run reads
    // the lists.
    read.run.items[static_cast<std::size_t>(item.kind) - 1].push_back(std::move(item));
  }
  return read;
}

std::vector<std::string> run_files_in(const std::string& folder) {
  std::vector<std::string> paths;
  std::error_code error;
  // With an error code the iterator does not throw when the folder cannot be opened. It is then at
  // its end, the loop is skipped, and the check below raises the error.
  for (const auto& entry : std::filesystem::directory_iterator{folder, error}) {
    if (entry.is_regular_file() && entry.path().extension() == kExtension) {
      paths.push_back(entry.path().string());
    }
  }
  if (error) ERROR_raise(ErrorCode::kFileNotFound, formatted("%s: %s", folder, error.message()));
  // A directory is listed in no particular order; sorting makes the runs come out in the same
  // order each time.
  std::ranges::sort(paths);
  return paths;
}

}  // namespace

std::string write_run_file(Tag run, const std::string& folder) {
  pugi::xml_document document;
  pugi::xml_node top = document.append_child(kRunElement);
  top.append_attribute("id") = KXS::Routing::GetRunId(run).c_str();
  const std::string type = ROUTE_run_ask_run_type(run);
  if (!type.empty()) top.append_attribute("type") = type.c_str();
  for (const auto& attribute : KXS::Attr::GetUserAttributes(run)) {
    pugi::xml_node node = top.append_child(kAttributeElement);
    node.append_attribute("title") = attribute.title.c_str();
    write_value(node, attribute.value);
  }
  for (const auto& [kind, name] : kLists) {
    for (const Tag item : KXS::Routing::GetRunItemObjects(run, kind)) {
      const auto reference = KXS::Routing::GetReferenceStringForItem(run, item);
      // An item without a reference id could not be bound to anything on reading, so it is not
      // written.
      if (reference.reference.empty()) continue;
      pugi::xml_node node = top.append_child(kItemElement);
      node.append_attribute("list") = name;
      node.append_attribute("reference") = reference.reference.c_str();
      // The characteristics come from the object that stands for the item: the stock of a segment,
      // the component of a port, or the item itself.
      write_characteristics(node, ROUTE_AskAllCharx(reference.charx_object));
    }
  }
  const std::string path =
      (std::filesystem::path{folder} / (KXS::Routing::GetRunId(run) + kExtension)).string();
  if (!document.save_file(path.c_str())) {
    ERROR_raise(ErrorCode::kFileNotFound, formatted("%s: cannot be written", path));
  }
  return path;
}

std::string run_files_of_revision(const std::string& item, const std::string& revision) {
  const auto folder = std::filesystem::path{pdm_run_files.value} / item / revision;
  std::error_code error;
  // The error code keeps is_directory from throwing, so a folder that is absent and one that
  // cannot be examined both end in the error below.
  if (!std::filesystem::is_directory(folder, error)) {
    ERROR_raise(ErrorCode::kFileNotFound,
                formatted("%s/%s: the PDM system holds no run files of it", item, revision));
  }
  return folder.string();
}

Tags import_run_files(Tag part, const std::string& folder) {
  std::vector<RunFile> files;
  // All files are read before the part is touched, since a faulty one raises from here.
  for (const std::string& path : run_files_in(folder)) files.push_back(read_run_file(path));
  RunRefIdMap ref_ids;
  ROUTE_run_populate_ref_id_object_map(ref_ids, part);
  // One stub map serves all files and starts with the part's existing stubs, so runs that name the
  // same unknown reference id share one stub.
  RunRefIdMap stubs;
  ROUTE_run_populate_stub_map(stubs, part);
  Tags runs;
  for (const RunFile& file : files) {
    const Tag run = ROUTE_run_create_missing_run(file.run, ref_ids, stubs);
    // ROUTE_run_create_missing_run marks its run as missing from a comparison, which an imported
    // run is not.
    ROUTE_run_set_compare_status(run, 0, "");
    for (const auto& attribute : file.attributes) KXS::Attr::SetUserAttribute(run, attribute);
    runs.push_back(run);
  }
  return runs;
}

}  // namespace host
