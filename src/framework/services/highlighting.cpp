// Highlighting routing objects through whatever shows them on the screen.
#include "framework/services/highlighting.h"

#include "host/display/highlight.h"
#include "host/part/context.h"
#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/stock.h"

namespace {

using enum Highlight;
using enum HighlightMapping;

// Most objects show themselves, which costs no list.
template <class Visit>
void for_each_showing(Tag object, EntityType type, Visit visit) {
  // The type decides what carries the highlight: an instance is shown by its part occurrence, a
  // stock by its bodies, everything else by itself.
  switch (type) {
    case EntityType::kInstance:
      return visit(ROUTE_ask_part_occ_of_instance(object));
    case EntityType::kStock:
    case EntityType::kStockLike:
      // A stock without bodies causes no visit, so nothing is highlighted for it.
      for (const Tag body : KXS::Routing::CommonStockUtils::StockBodiesInPlace(object)) visit(body);
      return;
    default:
      return visit(object);
  }
}

int highlight_array(int count, const Tag* objects, Highlight highlight, HighlightMapping mapping) {
  // A count of zero or less returns before the pointer is used, so objects may then be null. The
  // answer is 0 even when objects were passed over.
  if (count > 0) UI_ROUTE_highlight_objects({objects, objects + count}, highlight, mapping);
  return 0;
}

}  // namespace

void UI_ROUTE_highlight_objects(std::span<const Tag> objects, Highlight highlight,
                                HighlightMapping mapping) {
  if (objects.empty()) return;
  // Without a work occurrence there is nothing to map into, and the objects are taken as given.
  const bool mapped = mapping == kIntoWorkOccurrence && CONTEXT_ask_work_occ() != kNullTag;
  const auto apply = highlight == kOn ? DSS_HILT_highlight_object : DSS_HILT_unhighlight_object;

  // Lives until the function returns, so the whole loop falls into one series.
  const DisplaySeries series;
  for (const Tag object : objects) {
    // Must come before the type is read, which needs a living object.
    if (!RM_ask_alive_state(object)) continue;
    const EntityType type = RM_ask_entity_type(object);
    for_each_showing(object, type, [&](Tag showing) {
      // Mapping comes after the instance or stock is resolved, so it is the occurrence or body
      // that is mapped.
      const Tag shown = mapped ? ASSY_get_occ_in_work_occ(showing) : showing;
      // An object that shows itself is alive and of the type read already.
      if (shown == object ? RM_is_type_displayable(type) : RM_is_entity_displayable(shown)) {
        apply(shown);
      }
    });
  }
}

// The address of the parameter serves as an array of one, here and in the three below.
int UI_ROUTE_highlight_tag(Tag object) { return UI_ROUTE_highlight_tags(1, &object); }
int UI_ROUTE_unhighlight_tag(Tag object) { return UI_ROUTE_unhighlight_tags(1, &object); }
int UI_ROUTE_selobj_hilite_tag(Tag object) { return UI_ROUTE_selobj_hilite_tags(1, &object); }
int UI_ROUTE_selobj_unhilite_tag(Tag object) { return UI_ROUTE_selobj_unhilite_tags(1, &object); }

int UI_ROUTE_highlight_tags(int count, const Tag* objects) {
  return highlight_array(count, objects, kOn, kAsGiven);
}

int UI_ROUTE_unhighlight_tags(int count, const Tag* objects) {
  return highlight_array(count, objects, kOff, kAsGiven);
}

int UI_ROUTE_selobj_hilite_tags(int count, const Tag* objects) {
  return highlight_array(count, objects, kOn, kIntoWorkOccurrence);
}

int UI_ROUTE_selobj_unhilite_tags(int count, const Tag* objects) {
  return highlight_array(count, objects, kOff, kIntoWorkOccurrence);
}
