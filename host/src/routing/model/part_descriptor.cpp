// Part descriptors, and the queries about them.
#include "routing/model/part_descriptor.h"

// A type other than integer or real reads as "string". An integer titled COUNT, taken from the
// part attribute, gives "integer descriptor COUNT from the part attribute"; a source that is
// neither the attribute nor an expression adds nothing. The binding depends on the order of the
// fields in PartDescriptor.
std::string host::Descriptor::describe() const {
  const auto& [title, type, source, expression] = definition;
  std::string text = formatted("%s descriptor %s",
                               type == LegacyCharxType::kInteger ? "integer"
                               : type == LegacyCharxType::kReal  ? "real"
                                                                 : "string",
                               title);
  if (source == DescriptorSource::kPartAttribute) text += " from the part attribute";
  if (source == DescriptorSource::kExpression) text += " from " + expression;
  return text;
}

Tags ROUTE_ask_all_part_descriptors(Tag part) { return om::objects_in<host::Descriptor>(part); }

PartDescriptor ROUTE_ask_part_descriptor(Tag descriptor) {
  return om::read<host::Descriptor>(descriptor).definition;
}
