// What qualifies a part for routing, beside its ports and anchors: built-in paths, the cross
// sections of a stock, and the coordinate system by which the part is laid on a formboard.
#pragma once

#include <array>
#include <span>

#include "host/routing/preferences.h"
#include "host/system/error_codes.h"
#include "host/system/tag.h"

// Expressions, either of which may be null. The wall lies between the two; outward is positive.
using CrossSectionOffsets = std::array<Tag, 2>;

CrossSectionOffsets ES_ROUTE_ask_cross_offsets(Tag cross_section);
Tags ES_ROUTE_ask_cross_curves(Tag cross_section);
StockStyle ES_ROUTE_ask_cross_style(Tag cross_section);

Tags ES_ROUTE_ask_stock_data_cross(Tag stock_data);

// The faces of a fitting to which overstock is applied; none for a part without a part manager.
Tags ROUTE_ask_overstock_faces(Tag part);

enum class CrossSectionShape { kOther, kCircular, kRectangular, kFlatOval };

namespace KXS::Routing {

CrossSectionShape GetCrossSectionShape(Tag cross_section);

// Takes a curve out of the user's sight and reach, and brings it back.
void Routing_CondemnBlankEntity(Tag curve);
void Routing_UncondemnUnblankEntity(Tag curve);

// The curves must lie in one plane and enclose an area: by being closed, or by offsets that differ.
ErrorCode ValidateCrossSectionCurves(std::span<const Tag> curves, double offset1, double offset2);

bool DoesCSysHaveDesignation(Tag csys);
// The null tag when there is none.
Tag FindDesignatedCSysInPart(Tag part);

}  // namespace KXS::Routing
