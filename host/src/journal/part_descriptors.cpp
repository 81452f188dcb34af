/*
 * Creates part descriptors and changes them one field at a time. A descriptor is a stored object
 * around a PartDescriptor definition: creation fills in the whole definition, and each setter
 * opens the object for editing and overwrites a single field. The call is noted before the object
 * is touched.
 */
#include "host/journal/part_descriptors.h"

#include "journal/call_text.h"
#include "routing/model/part_descriptor.h"
#include "routing/model/part_manager.h"

namespace VQOpen::Routing {

Tag RoutePartDescriptorCollection::CreatePartDescriptor(Tag part,
                                                        const PartDescriptor& definition) const {
  note(host::journal_call("CreatePartDescriptor", definition.source, definition.type,
                          std::string_view{definition.title},
                          std::string_view{definition.expression}));
  host::Descriptor descriptor;
  descriptor.definition = definition;
  // Runs before the creation, so the part's manager is in place by the time the descriptor exists.
  host::ensure_part_manager(part);
  return om::create(part, descriptor);
}

void RoutePartDescriptor::SetTitle(Tag descriptor, std::string_view title) const {
  note(host::journal_call("SetTitle", descriptor, title));
  om::edit<host::Descriptor>(descriptor)->definition.title = title;
}

// Changes the type alone. Title, source and expression keep their values, so a caller that needs
// them to match sets them in further calls.
void RoutePartDescriptor::SetCharacteristicType(Tag descriptor, LegacyCharxType type) const {
  note(host::journal_call("SetCharacteristicType", descriptor, type));
  om::edit<host::Descriptor>(descriptor)->definition.type = type;
}

void RoutePartDescriptor::SetSource(Tag descriptor, DescriptorSource source) const {
  note(host::journal_call("SetSource", descriptor, source));
  om::edit<host::Descriptor>(descriptor)->definition.source = source;
}

void RoutePartDescriptor::SetExpression(Tag descriptor, std::string_view expression) const {
  note(host::journal_call("SetExpression", descriptor, expression));
  om::edit<host::Descriptor>(descriptor)->definition.expression = expression;
}

}  // namespace VQOpen::Routing
