// Starts Logical Attribute, which the route list's properties start in the product, and its walker
// on objects named in the scenario.
#include "console/fixtures.h"
#include "logical/logical_attribute.h"

namespace {

using console::Words;

const console::Verb kVerbs[] = {
    {"logical-attribute", "", "start Logical Attribute, as the route list's properties do",
     [](Words&) { console::run_audited(route_logical_attribute); }},
    {"logical-attribute-walker", "TITLE [OBJECT...]",
     "walk through objects to give each a value of the attribute",
     [](Words& words) {
       const std::string title = words.text();
       const Tags objects = words.objects();
       console::run_audited([&] { UI_ROUTE_logical_attribute_walker(objects, title); });
     }},
};

}  // namespace
