// The values that the elements of a part file hold.
#include <algorithm>
#include <iterator>
#include <sstream>

#include "host/system/text.h"
#include "part/part_source.h"
#include "part/paths.h"
#include "system/observation.h"
#include "system/settings.h"

namespace host {

using Node = pugi::xml_node;

Tag PartElement::part() const { return source_->part; }
std::string_view PartElement::name() const { return Node{node_}.name(); }

std::vector<PartElement> PartElement::children(std::string_view name) const {
  std::vector<PartElement> found;
  for (const Node child : Node{node_}.children()) {
    if (child.type() != pugi::node_element || (!name.empty() && name != child.name())) continue;
    source_->asked_for.insert(child.internal_object());
    found.emplace_back(*source_, child.internal_object());
  }
  return found;
}

bool PartElement::has(const char* attribute) const {
  return !Node{node_}.attribute(attribute).empty();
}

void PartElement::note_read(const char* attribute) const {
  source_->asked_for.insert(Node{node_}.attribute(attribute).internal_object());
}

std::string PartElement::text(const char* attribute) const {
  note_read(attribute);
  return source_->file.text(Node{node_}, attribute);
}

std::string PartElement::text(const char* attribute, std::string_view fallback) const {
  return has(attribute) ? text(attribute) : std::string{fallback};
}

double PartElement::real(const char* attribute) const {
  note_read(attribute);
  return source_->file.real(Node{node_}, attribute);
}

double PartElement::real(const char* attribute, double fallback) const {
  return has(attribute) ? real(attribute) : fallback;
}

int PartElement::integer(const char* attribute) const {
  note_read(attribute);
  return source_->file.integer(Node{node_}, attribute);
}

int PartElement::integer(const char* attribute, int fallback) const {
  return has(attribute) ? integer(attribute) : fallback;
}

bool PartElement::flag(const char* attribute, bool fallback) const {
  const std::optional<bool> value = has(attribute) ? parse_switch(text(attribute)) : fallback;
  if (!value) fail(formatted("%s must be true or false", attribute));
  return *value;
}

std::vector<std::string> PartElement::words(const char* attribute) const {
  std::string list = text(attribute);
  std::ranges::replace(list, ',', ' ');
  std::istringstream stream{list};
  return {std::istream_iterator<std::string>{stream}, {}};
}

std::vector<Vec3> PartElement::points(const char* attribute) const {
  std::vector<double> numbers;
  for (const std::string& word : words(attribute)) {
    const std::optional<double> number = parse_real(word);
    if (!number) fail(formatted("%s in %s is no finite number", in_quotes(word), attribute));
    numbers.push_back(*number);
  }
  if (numbers.size() % 3 != 0) fail(formatted("%s needs three numbers a point", attribute));
  std::vector<Vec3> found;
  for (std::size_t i = 0; i < numbers.size(); i += 3) {
    found.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
  }
  return found;
}

Vec3 PartElement::vector(const char* attribute) const {
  if (words(attribute).size() != 3) fail(formatted("%s must be three numbers", attribute));
  return points(attribute).front();
}

Vec3 PartElement::vector(const char* attribute, const Vec3& fallback) const {
  return has(attribute) ? vector(attribute) : fallback;
}

Vec3 PartElement::direction(const char* attribute) const {
  const Vec3 found = unit(vector(attribute));
  if (is_zero(found)) fail(formatted("%s has no direction", attribute));
  return found;
}

double PartElement::positive(const char* attribute) const {
  if (real(attribute) <= 0.0) fail(formatted("%s must be above 0", attribute));
  return real(attribute);
}

Transform PartElement::frame() const {
  return {vector("at", {}),
          Matrix3::from_zx(has("z") ? direction("z") : kZAxis, has("x") ? direction("x") : kXAxis)};
}

Tag PartElement::object(const char* attribute) const { return resolve(text(attribute)); }

Tags PartElement::objects(const char* attribute) const {
  Tags found;
  for (const std::string& id : words(attribute)) found.push_back(resolve(id));
  return found;
}

Tag PartElement::resolve(const std::string& id) const {
  const Tag found = find_by_path(part(), id);
  if (found == kNullTag) fail("nothing before it has the id " + in_quotes(id));
  return found;
}

void PartElement::fail(std::string_view fault) const {
  source_->file.refuse(Node{node_}, formatted("<%s>: %s", name(), fault));
}

void PartElement::expect_all_read() const {
  for (const pugi::xml_attribute attribute : Node{node_}.attributes()) {
    if (!source_->asked_for.contains(attribute.internal_object())) {
      fail(formatted("unexpected attribute %s", attribute.name()));
    }
  }
  for (const Node child : Node{node_}.children()) {
    if (!source_->asked_for.contains(child.internal_object())) source_->file.refuse_element(child);
    PartElement{*source_, child.internal_object()}.expect_all_read();
  }
}

}  // namespace host
