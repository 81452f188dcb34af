// Drafting symbols and crosshatches. A symbol keeps its curves where it draws them: when its origin
// moves, it moves them with it.
#include "host/geometry/annotation.h"

#include <algorithm>

#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "host/geometry/curves.h"
#include "host/geometry/points.h"
#include "host/system/text.h"
#include "system/settings.h"

namespace {

// The defaults come from a default HatchFill, so the settings and the struct cannot drift apart.
host::Setting<double> hatch_spacing{"hatch-spacing", HatchFill{}.spacing};
host::Setting<double> hatch_angle{"hatch-angle", HatchFill{}.angle_degrees};

struct Crosshatch : om::Stored<Crosshatch> {
  EntityType entity_type() const override { return EntityType::kDraftingEntity; }
  void links(om::Links& links) override { links.uses(boundary); }
  // A crosshatch keeps no outline of its own, only the tags of its boundary curves, so without
  // them nothing is left to fill.
  bool is_viable() const override { return !boundary.empty(); }
  std::string describe() const override {
    return formatted("crosshatch of %d curves normal to %s", boundary.size(),
                     host::text_of(normal));
  }

  Vec3 normal;
  Tags boundary;
  HatchFill fill;
};

// Stands either at a point that it follows or, when origin_point is null, at a free position. The
// origin is the reference for its items: each move shifts the curves by the difference between the
// new origin and the old.
struct Symbol : om::Stored<Symbol>, host::Located, host::Follower {
  EntityType entity_type() const override { return EntityType::kDraftingEntity; }
  void links(om::Links& links) override {
    links.uses(origin_point);
    links.owns(items);
  }
  bool follows(Tag target) const override { return target == origin_point; }
  // Without a point the symbol moves to where it already stands, which is a zero shift and leaves
  // the items alone.
  void update() override {
    move_to(origin_point ? ES_ask_coordinates_of_point(origin_point) : origin);
  }
  // The origin is kept, so a symbol that loses its point stays where it was last placed.
  void lose_parent(Tag) override { origin_point = kNullTag; }
  Vec3 location() const override { return origin; }
  std::string describe() const override;

  // Changes other objects, the items, and so is never called inside an edit of one of them.
  void move_to(const Vec3& position) {
    // Worked out before the origin is overwritten. Going from (1,2,0) to (4,2,0) shifts each curve
    // by (3,0,0); reading the origin afterwards would always give zero.
    const Transform shift = Transform::translation(position - origin);
    origin = position;
    if (is_zero(shift.origin)) return;
    for (const Tag item : items) {
      // Only curves carry a shape to shift. A crosshatch among the items holds just a normal, a
      // fill and boundary tags, so it is passed over.
      if (EVC_is_curve(item)) CURVE_set_shape(item, EVC_initialize(item).transformed(shift));
    }
  }

  Vec3 origin;
  Tag origin_point = kNullTag;
  Tags items;
};

std::string Symbol::describe() const {
  std::vector<std::string> drawing;
  for (const Tag item : items) {
    drawing.push_back(EVC_is_curve(item) ? host::text_of(EVC_initialize(item))
                                         : om::read(item).describe());
  }
  return formatted("symbol at %s: %s", host::text_of(origin), joined(drawing, ", "));
}

// Called before anything is created, so a refused list leaves no half-made annotation behind.
void require_curves(const Tags& objects) {
  host::require_geometry(!objects.empty(), "An annotation needs curves to draw");
  for (const Tag object : objects) {
    host::require_geometry(om::is_a<host::WireCurve>(object), "An annotation draws only curves");
  }
}

}  // namespace

HatchFill ANN_XHATCH_ask_fill_preferences() { return {hatch_spacing.value, hatch_angle.value}; }

Tag ANN_XHATCH_create_in_plane(Tag part, const Vec3& normal, const Tags& boundary,
                               const HatchFill& fill) {
  require_curves(boundary);
  Crosshatch hatch;
  hatch.normal = host::direction_of(normal);
  hatch.boundary = boundary;
  hatch.fill = fill;
  return om::create(part, std::move(hatch));
}

bool ANN_XHATCH_is_crosshatch(Tag object) { return om::is_a<Crosshatch>(object); }

Tag KXS::Annot::UserSymbolFactory::SingleUnisymInstance(Tag part, const Tags& items, Tag point) {
  Tags curves = items;
  // Crosshatches may be among the items but do not count as curves: a list of nothing else ends up
  // empty here and is refused.
  std::erase_if(curves, ANN_XHATCH_is_crosshatch);
  require_curves(curves);
  Symbol symbol;
  // The items are not moved on creation. They are taken to be drawn in the right place relative to
  // the point already, and only later moves shift them.
  symbol.origin = host::finite(ES_ask_coordinates_of_point(point));
  symbol.origin_point = point;
  // The full list is stored, not the filtered one, so the symbol owns its crosshatches too.
  symbol.items = items;
  return om::create(part, std::move(symbol));
}

ANN_symbol_data_s ANN_SYMBOL_ask_symbol_data(Tag symbol) {
  const auto& stored = om::read<Symbol>(symbol);
  return {stored.origin, stored.items};
}

void ANN_ORIGIN_associate_to_point(Tag symbol, Tag point) {
  (void)ES_ask_coordinates_of_point(point);  // raises for what has no coordinates
  om::edit<Symbol>(symbol)->origin_point = point;
  // The symbol keeps its old origin until the update runs, and its curves are shifted then.
  UPDATE_log_entity_to_update(symbol);
}

void ANN_ORIGIN_set_position(Tag symbol, const Vec3& position) {
  const auto edited = om::edit<Symbol>(symbol);
  // Detached first, since otherwise the next update would pull the symbol back to its point.
  edited->origin_point = kNullTag;
  edited->move_to(host::finite(position));
}

void ANN_regenerate(Tag symbol) { om::edit<Symbol>(symbol)->update(); }
