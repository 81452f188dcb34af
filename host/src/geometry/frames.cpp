// The work coordinate system and its grid, coordinate systems, and assembly transformations.
#include "host/geometry/frames.h"

#include "geometry/errors.h"
#include "geometry/smart_object.h"
#include "system/settings.h"

namespace {

// One frame serves the whole process, whichever part is at work. SKELETON_GRID_snap() reads it on
// each call, so a change moves the grid at once.
Transform work_frame;
host::Setting<bool> grid_snap{"grid-snap", false};
host::Setting<double> grid_spacing{"grid-spacing", 10.0};

struct CoordinateSystem : om::Stored<CoordinateSystem>, host::Located {
  EntityType entity_type() const override { return EntityType::kCoordinateSystem; }
  Vec3 location() const override { return frame.origin; }
  std::string describe() const override { return "csys " + host::text_of(frame.origin); }

  // In the coordinates of the stored object. CSYSTEM_ask_frame() adds the placement when it is
  // asked through an occurrence.
  Transform frame;
  bool is_datum = false;
};

struct Xform : om::Stored<Xform, host::Computed<Transform>> {
  EntityType entity_type() const override { return EntityType::kTransformation; }
  std::string describe() const override { return "transformation " + host::text_of(value.origin); }

  AssemblyContext context;  // linked as the parents, while there are any
};

// Halves round away from zero: with a spacing of 10, 14 gives 10, 15 gives 20 and -15 gives -20. A
// spacing of zero or less leaves the coordinate as it is, which also avoids a division by zero.
double snapped(double coordinate) {
  const double spacing = grid_spacing.value;
  return spacing > 0.0 ? std::round(coordinate / spacing) * spacing : coordinate;
}

Transform placement_of(Tag part_occ) {
  return part_occ == kNullTag ? Transform{} : om::read<host::Proxy>(part_occ).placement();
}

}  // namespace

Transform WCS_ask_frame() { return work_frame; }
void WCS_set_frame(const Transform& frame) { work_frame = frame; }

bool SKELETON_GRID_is_snap_on() { return grid_snap.value; }

// Snaps in the coordinates of the work frame and sets the height to zero, so the result lies in
// the work plane. Does not look at the snap setting; that is for the caller to ask.
Vec3 SKELETON_GRID_snap(const Vec3& position) {
  const Vec3 local = work_frame.inverse().point(position);
  return work_frame.point({snapped(local.x), snapped(local.y), 0.0});
}

Tag CSYSTEM_create(Tag part, const Transform& frame, bool is_datum) {
  CoordinateSystem csys;
  csys.frame = {host::finite(frame.origin), frame.axes};
  csys.is_datum = is_datum;
  return om::create(part, csys);
}

Transform CSYSTEM_ask_frame(Tag csys) {
  const auto [prototype, placement] = host::resolve(csys);
  return placement * om::read<CoordinateSystem>(prototype).frame;
}

void CSYSTEM_set_frame(Tag csys, const Transform& frame) {
  om::edit<CoordinateSystem>(csys)->frame = frame;
  UPDATE_log_entity_to_update(csys);
}

bool CSYSTEM_ask_datum_csys_flag(Tag csys) {
  return om::read<CoordinateSystem>(host::resolve(csys).prototype).is_datum;
}

// A coordinate system is its own feature here.
bool DATUM_CSYS_is_csys_frec(Tag object) {
  // The type is tested first, because the flag is read from the object as a CoordinateSystem.
  return om::read(object).entity_type() == EntityType::kCoordinateSystem &&
         CSYSTEM_ask_datum_csys_flag(object);
}

Tag XFORM_assy_context_parms_create(Tag part, Tag work_occ, Tag source_occ, UpdateOption option) {
  Tags parents{work_occ, source_occ};
  // A null occurrence adds no placement and is no object to follow, so it is left out of the
  // parents.
  std::erase(parents, kNullTag);
  // Goes from the source up to the assembly, then down into the work occurrence. Without rotation,
  // a source placed at x = 30 and a work occurrence at x = 10 give a shift of 20.
  const auto rule = [=] { return placement_of(work_occ).inverse() * placement_of(source_occ); };
  Xform xform;
  xform.context = {work_occ, source_occ};
  return host::create_smart(part, {SmartKind::kAssemblyContext, parents, option}, rule, xform);
}

Transform XFORM_ask_transform(Tag xform) {
  return xform == kNullTag ? Transform{} : om::read<Xform>(xform).value;
}

std::optional<AssemblyContext> XFORM_ask_assy_context(Tag xform) {
  const auto* stored = om::find<Xform>(xform);
  // Once the parameters are dropped the context is still stored, but it no longer drives the
  // value, so it is not reported.
  if (!stored || !stored->parms()) return std::nullopt;
  return stored->context;
}
