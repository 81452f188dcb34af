// Part descriptors: the characteristics that a qualified part declares, and where their values are
// to come from.
#pragma once

#include <string>

#include "host/routing/legacy_characteristics.h"
#include "host/system/tag.h"

enum class DescriptorSource { kNone = 0, kPartAttribute = 1, kExpression = 2 };

struct PartDescriptor {
  std::string title;
  LegacyCharxType type = LegacyCharxType::kString;
  DescriptorSource source = DescriptorSource::kNone;
  std::string expression;  // empty for none
};

// Oldest first.
Tags ROUTE_ask_all_part_descriptors(Tag part);
PartDescriptor ROUTE_ask_part_descriptor(Tag descriptor);
