// Coordinate frames: the work coordinate system, coordinate systems as objects, and transformations
// as smart objects.
#pragma once

#include "host/geometry/math.h"
#include "host/geometry/smart_objects.h"

/// Takes work coordinates to absolute ones.
Transform WCS_ask_frame();
void WCS_set_frame(const Transform& frame);

bool SKELETON_GRID_is_snap_on();
/// The grid point in the XY plane of the work coordinate system that is nearest to `position`.
Vec3 SKELETON_GRID_snap(const Vec3& position);

Tag CSYSTEM_create(Tag part, const Transform& frame, bool is_datum);
/// For an occurrence, as its tree shows it.
Transform CSYSTEM_ask_frame(Tag csys);
/// Logs the coordinate system for update.
void CSYSTEM_set_frame(Tag csys, const Transform& frame);
bool CSYSTEM_ask_datum_csys_flag(Tag csys);
/// True for the feature of a datum coordinate system, and false for any other object.
bool DATUM_CSYS_is_csys_frec(Tag object);

/// From the coordinates of the part occurrence `source_occ` to those of `work_occ`, following both.
/// The null tag stands for the root of the tree.
Tag XFORM_assy_context_parms_create(Tag part, Tag work_occ, Tag source_occ,
                                    UpdateOption option = UpdateOption::kWithModel);
/// The identity for the null tag.
Transform XFORM_ask_transform(Tag xform);

struct AssemblyContext {
  Tag work_occ = kNullTag;
  Tag source_occ = kNullTag;
};

/// Nothing once the transformation no longer follows its occurrences.
std::optional<AssemblyContext> XFORM_ask_assy_context(Tag xform);
