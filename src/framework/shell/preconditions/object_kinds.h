// Small questions about a selected object, which the filters, the commands and the context menu
// all ask. Each tolerates the null tag.
#pragma once

#include "host/routing/features.h"
#include "host/system/tag.h"

/// `kNone` for an object that is no entity.
EntityType type_of(Tag object);
inline bool is_feature(Tag object, RouteFeatureKind kind) {
  return ROUTE_ask_feature_kind(object) == kind;
}

/// True for a solid, a feature and a component: what the user picks in order to mean a stock.
bool may_show_stock(Tag object);
/// A segment's first stock, or the one that another object belongs to; null unless its component
/// is fully loaded, since that is where the end forms are.
Tag stock_with_loaded_end_forms(Tag object);

bool is_in_stock_component_part(Tag object);
/// True for a part occurrence whose instance belongs to the work part.
bool is_component_of_work_part(Tag object);

/// The objects of one type that are built on `object`, or on its prototype. Oldest first.
Tags referrers_of_type(Tag object, EntityType type);
