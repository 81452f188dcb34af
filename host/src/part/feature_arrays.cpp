// Feature arrays and their copies, as stored objects.
#include "host/part/feature_arrays.h"

#include <map>
#include <utility>

#include "host/geometry/update.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/text.h"

namespace host {
namespace {

struct FeatureArray : om::Stored<FeatureArray> {
  std::string name;
  FeatureArrayLayout layout;
  Tags faces;
  std::map<std::pair<int, int>, Tag> instances;

  EntityType entity_type() const override { return EntityType::kFeature; }
  void links(om::Links& links) override {
    links.uses(faces);
    for (auto& [indices, instance] : instances) links.uses(instance);
  }
  std::string describe() const override { return "feature array " + name; }
};

struct ArrayInstance : om::Stored<ArrayInstance> {
  Tag array = kNullTag;
  InstanceIndices indices;
  bool suppressed = false;
  std::optional<InstanceClocking> clocking;

  EntityType entity_type() const override { return EntityType::kFeature; }
  void links(om::Links& links) override { links.needs(array); }
  std::string describe() const override {
    return formatted("instance %d,%d of %s", indices.i, indices.j, om::label(array));
  }
};

bool is_valid(const FeatureArrayLayout& layout) {
  const bool has_rows = is_rectangular(layout.kind) ? layout.m >= 1 : layout.m == 1;
  return layout.n >= 1 && has_rows;
}

}  // namespace
}  // namespace host

using host::ArrayInstance;
using host::FeatureArray;

Tag FEAT_create_feature_array(Tag part, const std::string& name, const FeatureArrayLayout& layout,
                              const Tags& faces) {
  if (!host::is_valid(layout)) {
    ERROR_raise(ErrorCode::kInvalidArgument,
                "An array needs one or more copies in each direction, and a linear or circular one "
                "has one row");
  }
  FeatureArray array;
  array.name = name;
  array.layout = layout;
  array.faces = faces;
  const Tag tag = om::create(part, std::move(array));
  std::map<std::pair<int, int>, Tag> instances;
  for (int i = 0; i < layout.n; ++i) {
    for (int j = 0; j < layout.m; ++j) {
      ArrayInstance instance;
      instance.array = tag;
      instance.indices = {i, j};
      instances[{i, j}] = om::create(part, std::move(instance));
    }
  }
  om::edit<FeatureArray>(tag)->instances = std::move(instances);
  return tag;
}

std::optional<FeatureArrayLayout> FEAT_ask_array_layout(Tag array) {
  const auto* found = om::find<FeatureArray>(array);
  if (!found) return std::nullopt;
  return found->layout;
}

Tag FEAT_ask_array_of_instance(Tag instance) {
  const auto* found = om::find<ArrayInstance>(instance);
  return found ? found->array : kNullTag;
}

Tag ISET_ask_ij_frec_of_iset(Tag array, int i, int j) {
  const auto& instances = om::read<FeatureArray>(array).instances;
  const auto found = instances.find({i, j});
  return found == instances.end() ? kNullTag : found->second;
}

InstanceIndices ISET_ask_ij_of_instance(Tag instance) {
  return om::read<ArrayInstance>(instance).indices;
}

bool SUP_is_feature_suppressed(Tag instance) {
  const auto* found = om::find<ArrayInstance>(instance);
  return found && found->suppressed;
}

void SUP_set_feature_suppressed(Tag instance, bool suppressed) {
  om::edit<ArrayInstance>(instance)->suppressed = suppressed;
  UPDATE_log_entity_to_update(FEAT_ask_array_of_instance(instance));
}

std::optional<InstanceClocking> ISET_ask_clock_of_instance(Tag instance) {
  return om::read<ArrayInstance>(instance).clocking;
}

void ISET_set_clock_of_instance(Tag instance, const InstanceClocking& clocking) {
  om::edit<ArrayInstance>(instance)->clocking = clocking;
  UPDATE_log_entity_to_update(FEAT_ask_array_of_instance(instance));
}

std::string FREC_ask_displayed_name(Tag feature) {
  if (const auto* array = om::find<FeatureArray>(feature)) return array->name;
  return om::label(feature);
}

Tags FEAT_ask_kx_faces_of_frec(Tag feature) {
  const auto* array = om::find<FeatureArray>(feature);
  return array ? array->faces : Tags{};
}
