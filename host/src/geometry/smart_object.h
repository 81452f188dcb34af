// The stored classes of points, directions, scalars and curves. Each holds a value and, while it is
// smart, the rule by which the value is computed from its parents. Other areas make smart objects
// of their own kinds with create_smart().
#pragma once

#include <functional>
#include <utility>

#include "geometry/facets.h"
#include "host/geometry/scalars.h"
#include "host/geometry/update.h"

namespace host {

class SmartObject : public om::Object, public Smart {
 public:
  void links(om::Links& links) override {
    if (parms_) links.uses(parms_->parents);
  }
  std::optional<SO_parms> parms() const override { return parms_; }
  void set_update_option(UpdateOption option) override {
    if (parms_) parms_->option = option;
  }

  bool condemned = true;

 protected:
  std::optional<SO_parms> parms_;
};

template <class ValueType>
class Computed : public SmartObject {
 public:
  using Value = ValueType;
  // Captures tags and numbers only, and reads no object that is not among the parents.
  using Rule = std::function<Value()>;

  void define(SO_parms parms, Rule rule) {
    value = rule();
    parms_ = std::move(parms);
    rule_ = std::move(rule);
  }
  void update() override {
    if (rule_) value = rule_();
  }
  void drop_parms() override {
    parms_.reset();
    rule_ = nullptr;
  }

  Value value{};

 private:
  Rule rule_;
};

struct Point : om::Stored<Point, Computed<Vec3>>, Located {
  EntityType entity_type() const override { return EntityType::kPoint; }
  Vec3 location() const override { return value; }
  std::string describe() const override { return "point " + text_of(value); }
};

struct Direction : om::Stored<Direction, Computed<Ray>>, Directed {
  EntityType entity_type() const override { return EntityType::kDirection; }
  Vec3 direction() const override { return flipped ? -value.direction : value.direction; }
  std::string describe() const override { return "direction " + text_of(direction()); }

  bool flipped = false;
};

struct Scalar : om::Stored<Scalar, Computed<double>> {
  EntityType entity_type() const override { return EntityType::kScalar; }
  std::string describe() const override;

  ScalarDimension dimension = ScalarDimension::kNone;
};

struct WireCurve : om::Stored<WireCurve, Computed<Curve>>, Curved {
  EntityType entity_type() const override { return entity_type_of(value); }
  Curve curve() const override { return value; }
  std::string describe() const override { return text_of(value); }
};

template <class T>
Tag create_plain(Tag part, typename T::Value value, T object = {}) {
  object.value = std::move(value);
  return om::create(part, std::move(object));
}

// Raises, and creates nothing, when the rule does.
template <class T>
Tag create_smart(Tag part, SO_parms parms, typename T::Rule rule, T object = {}) {
  object.define(std::move(parms), std::move(rule));
  return om::create(part, std::move(object));
}

// Makes the object plain, gives it `value` and logs it for update.
template <class T>
void set_plain_value(Tag tag, typename T::Value value) {
  const auto object = om::edit<T>(tag);
  object->drop_parms();
  object->value = std::move(value);
  UPDATE_log_entity_to_update(tag);
}

// Those of a copy of `source` that follows it through `xform`, which may be null.
SO_parms extract_parms(Tag source, Tag xform, UpdateOption option = UpdateOption::kWithModel);

}  // namespace host
