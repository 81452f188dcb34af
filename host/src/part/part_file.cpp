// Reading a part file: the part's own settings, its components, and what all elements share.
#include "part/part_file.h"

#include <map>

#include "host/part/attributes.h"
#include "host/part/files.h"
#include "host/part/layers.h"
#include "host/part/occurrences.h"
#include "host/system/errors.h"
#include "host/system/text.h"
#include "part/model.h"
#include "part/part_source.h"
#include "part/paths.h"
#include "system/store.h"

namespace host {
namespace {

constexpr std::string_view kAttributeElement = "attribute";

// The map is a function-local static because readers are defined at namespace scope in several
// places: it is built when the first of them registers, whatever order those definitions run in.
auto& readers() {
  static std::map<std::string, PartElementReader::Read, std::less<>> by_element;
  return by_element;
}

// An integer wins over a real, and a real over a text. With neither number given, `text` is
// required, so an attribute without a value fails here.
KXS::Attr::Value value_of(const PartElement& attribute) {
  if (attribute.has("integer")) return attribute.integer("integer");
  if (attribute.has("real")) return attribute.real("real");
  return attribute.text("text");
}

void read_attributes(const PartElement& element, Tag object) {
  for (const PartElement& attribute : element.children(kAttributeElement)) {
    const std::string title = attribute.text("title");
    // The check for a repeated title applies to objects that are not occurrences; on an occurrence
    // a title that it already answers to is set all the same.
    if (KXS::Attr::HasUserAttribute(object, title) && !OCC_is_occurrence(object)) {
      attribute.fail(title + " is given twice");
    }
    KXS::Attr::SetUserAttribute(object, {title, value_of(attribute), attribute.flag("locked")});
  }
}

void read_settings(const PartElement& top, Tag part) {
  // The units are checked before the part is opened for editing, so a bad value fails with its
  // settings untouched.
  const std::string units = top.text("units", "mm");
  if (units != "mm" && units != "inch") top.fail("units must be mm or inch");
  const auto edited = om::edit<Part>(part);
  edited->units = units == "mm" ? PartUnits::kMillimetres : PartUnits::kInches;
  edited->last_application = top.text("application", "");
  edited->family = top.text("family", "");
  // Each mode's name is also the name of its attribute in the file, and a mode that the file
  // leaves out is switched off.
  for (const std::string& mode : part_mode_names()) {
    edited->modes.*find_part_mode(mode) = top.flag(mode.c_str());
  }
}

void read_element(const PartElement& element) {
  const auto reader = readers().find(element.name());
  if (reader == readers().end()) element.fail("unexpected element");
  try {
    // `describes` stands inside the try so that an error from setting a name or a layer is also
    // reported at this element. A null tag means there is nothing to describe.
    if (const Tag object = reader->second(element)) element.describes(object);
  } catch (const KXS::Error::Exception& error) {
    // An error of this kind passes through as it is, so that a fault found while reading is not
    // wrapped in a second one.
    if (error.askCode() == ErrorCode::kMalformedFile) throw;
    element.fail(error.what());
  }
}

const PartElementReader kComponent{
    "component", [](const PartElement& element) {
      const ComponentSettings settings{element.text("name", ""),
                                       element.text("reference-set", kEntirePartReferenceSet)};
      return ASSY_add_component(element.part(), PART_load(element.text("file")), element.frame(),
                                settings);
    }};

}  // namespace

PartElementReader::PartElementReader(std::string element, Read read) {
  // `emplace` keeps the first reader registered for a name.
  readers().emplace(std::move(element), std::move(read));
}

void PartElement::describes(Tag object) const {
  if (has("id")) {
    const std::string nickname = nickname_of_id(part(), text("id"));
    // The nickname starts with the part's name, so two parts may use the same id, while a second
    // use within one part fails before anything is renamed.
    if (find_nicknamed(nickname) != kNullTag) fail("its id is in use");
    set_nickname(object, nickname);
  }
  // A component is left out because its reader already passed the name on in the settings.
  if (has("name") && !OCC_is_part_occurrence(object))
    KXS::Attr::UserName::Set(object, text("name"));
  if (has("layer")) RM_set_layer(object, integer("layer"));
  if (flag("blanked")) ES_write_blank_status(object, true);
  read_attributes(*this, object);
}

void read_part_file(const std::string& path, Tag part) {
  // Elements point to this local source, so no reader may keep one beyond this call.
  PartElement::Source source{XmlFile{path, "part"}, part, {}};
  const PartElement top{source, source.file.root().internal_object()};
  read_settings(top, part);
  read_attributes(top, part);
  for (const PartElement& element : top.children()) {
    if (element.name() != kAttributeElement) read_element(element);
  }
  // This has to come last: what counts as read is known only when all the readers have run.
  top.expect_all_read();
}

}  // namespace host
