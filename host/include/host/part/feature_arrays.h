// Feature arrays: copies of features laid out in rows and columns or around an axis. The older
// kind, an instance set, has an instance object for each copy; the newer pattern feature answers
// for its copies by their indices. Instance (0, 0) is the master, the feature that is copied.
#pragma once

#include <optional>
#include <string>

#include "host/geometry/math.h"
#include "host/system/tag.h"

enum class FeatureArrayKind { kLinearSet, kCircularSet, kRectangularPattern, kCircularPattern };

// What lays out the copies. A circular array has n copies in one row, `angle` degrees apart.
struct FeatureArrayLayout {
  FeatureArrayKind kind = FeatureArrayKind::kLinearSet;
  int n = 1;
  int m = 1;
  double spacing[2] = {0.0, 0.0};
  Vec3 directions[2] = {kXAxis, kYAxis};
  Vec3 axis = kZAxis;
  Vec3 centre;
  double angle = 0.0;
};

inline bool is_rectangular(FeatureArrayKind kind) {
  return kind == FeatureArrayKind::kLinearSet || kind == FeatureArrayKind::kRectangularPattern;
}
inline bool is_pattern(FeatureArrayKind kind) {
  return kind == FeatureArrayKind::kRectangularPattern ||
         kind == FeatureArrayKind::kCircularPattern;
}

// How far one copy lies off its place in the layout. Rectangular: along the two directions;
// circular: an angle in degrees and a radial offset.
struct InstanceClocking {
  double offsets[2] = {0.0, 0.0};
  double angle = 0.0;
  double radial = 0.0;
};

// `faces` are those of the master; the copies are made with the null clocking. Each copy becomes
// an object, named `name` followed by ".i.j".
Tag FEAT_create_feature_array(Tag part, const std::string& name, const FeatureArrayLayout& layout,
                              const Tags& faces);

// Nothing for an object that is no feature array.
std::optional<FeatureArrayLayout> FEAT_ask_array_layout(Tag array);
// The array of a copy; the null tag for an object that is none.
Tag FEAT_ask_array_of_instance(Tag instance);
// The copy at (i, j); the null tag where there is none.
Tag ISET_ask_ij_frec_of_iset(Tag array, int i, int j);
struct InstanceIndices {
  int i = 0;
  int j = 0;
};
InstanceIndices ISET_ask_ij_of_instance(Tag instance);

bool SUP_is_feature_suppressed(Tag instance);
void SUP_set_feature_suppressed(Tag instance, bool suppressed);
// Nothing for a copy that is not clocked.
std::optional<InstanceClocking> ISET_ask_clock_of_instance(Tag instance);
void ISET_set_clock_of_instance(Tag instance, const InstanceClocking& clocking);

// As the part navigator shows it.
std::string FREC_ask_displayed_name(Tag feature);
// Of an array: those of its master, or of the features that its pattern copies.
Tags FEAT_ask_kx_faces_of_frec(Tag feature);
