// The run navigator's classes in the host's class registry, by name and in alphabetical order,
// with their numbers and bases.
#include "host/system/classes.h"

namespace {

using KXS::OM::ClassRegistrant;

// Static registrants enter the navigator's classes in the host's registry when this unit's statics
// are initialised, with no call from elsewhere here. The classes are transient, and the flags
// differ only for the node base.
constexpr int kRunNavClassFlags = KXS::OM::kTransientClass;
// The node base is never made itself.
constexpr int kAbstractClassFlags = KXS::OM::kTransientClass | 1;

// The default flags suit a class that is created itself; an abstract one has to pass its own.
ClassRegistrant run_nav_class(std::string_view name, std::uint32_t number, std::string_view base,
                              int flags = kRunNavClassFlags) {
  return ClassRegistrant{{.name = name, .number = number, .flags = flags, .base = base}};
}

// The rows follow the names, so a class may stand before its base, as the component node does
// before KXS::RUN_NAV_node; the base is given by name and must match that class's own entry letter
// for letter. The numbers run from 0x80000012 to 0x80000023, each used once, so a new class needs
// one outside that range.
const ClassRegistrant kRunNavClasses[] = {
    run_nav_class("KXS::RUN_NAV_comp_item_node", 0x8000001B, "KXS::RUN_NAV_node"),
    run_nav_class("KXS::RUN_NAV_item_node_rules", 0x80000020, "KXS::NAV_rules"),
    run_nav_class("KXS::RUN_NAV_item_set_node", 0x80000019, "KXS::RUN_NAV_node"),
    run_nav_class("KXS::RUN_NAV_item_set_node_rules", 0x8000001A, "KXS::NAV_rules"),
    run_nav_class("KXS::RUN_NAV_module_root", 0x80000012, "KXS::NAV_module_root"),
    run_nav_class("KXS::RUN_NAV_nav", 0x80000013, "KXS::KXTL_tree_list_application"),
    run_nav_class("KXS::RUN_NAV_node", 0x80000014, "KXS::NAV_shared_node", kAbstractClassFlags),
    run_nav_class("KXS::RUN_NAV_routing_node", 0x80000015, "KXS::RUN_NAV_node"),
    run_nav_class("KXS::RUN_NAV_routing_node_rules", 0x80000016, "KXS::NAV_rules"),
    run_nav_class("KXS::RUN_NAV_run_item_node", 0x8000001D, "KXS::RUN_NAV_node"),
    run_nav_class("KXS::RUN_NAV_run_node", 0x80000017, "KXS::RUN_NAV_node"),
    run_nav_class("KXS::RUN_NAV_run_node_rules", 0x80000018, "KXS::NAV_rules"),
    run_nav_class("KXS::RUN_NAV_spool_item_node", 0x80000022, "KXS::RUN_NAV_node"),
    run_nav_class("KXS::RUN_NAV_spool_node_rules", 0x80000023, "KXS::NAV_rules"),
    run_nav_class("KXS::RUN_NAV_spool_set", 0x80000021, "KXS::OM::TaggedObject"),
    run_nav_class("KXS::RUN_NAV_stock_item_node", 0x8000001C, "KXS::RUN_NAV_node"),
    run_nav_class("KXS::RUN_NAV_stub_item_node", 0x8000001F, "KXS::RUN_NAV_node"),
    run_nav_class("KXS::RUN_NAV_xform_item_node", 0x8000001E, "KXS::RUN_NAV_node"),
};

}  // namespace
