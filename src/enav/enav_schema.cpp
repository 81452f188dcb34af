// The electrical navigators' classes in the host's class registry: their numbers, flags and
// bases. Their objects live in the session and are never saved with a part.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "host/system/classes.h"

namespace {

using KXS::OM::ClassRegistrant;

constexpr int kConcrete = KXS::OM::kTransientClass;
// Adds bit 0 to the transient flag, so abstract classes stay transient as well.
constexpr int kAbstract = KXS::OM::kTransientClass | 1;

// A class's number is this plus its row's index in kClasses: KXS::ENAV_base at index 0 gets
// 0x8000001D, KXS::ENAV_node at index 5 gets 0x80000022. Inserting, removing or moving a row
// therefore renumbers the rows after it. The value needs an unsigned type, being too large for a
// signed 32-bit integer.
constexpr std::uint32_t kFirstClassNumber = 0x8000001D;

// A row that leaves out its flags is concrete, so only the abstract classes name theirs.
struct ClassRow {
  std::string_view name;
  std::string_view base;
  int flags = kConcrete;
};

// In the order of their numbers, which follow those of the classes' attributes.
constexpr ClassRow kClasses[] = {
    {"KXS::ENAV_base", "KXS::KXTL_tree_list_application", kAbstract},
    {"KXS::ENAV_component_nav", "KXS::ENAV_base"},
    {"KXS::ENAV_connection_nav", "KXS::ENAV_base"},
    {"KXS::ENAV_column", "KXS::NAV_column"},
    {"KXS::ENAV_module_root", "KXS::NAV_module_root"},
    {"KXS::ENAV_node", "KXS::NAV_shared_node", kAbstract},
    {"KXS::ENAV_node_rule", "KXS::NAV_rules", kAbstract},
    {"KXS::ENAV_wrk_prt_node_conn", "KXS::ENAV_node"},
    {"KXS::ENAV_wrk_prt_node_conn_rule", "KXS::ENAV_node_rule"},
    {"KXS::ENAV_wrk_prt_node_comp", "KXS::ENAV_wrk_prt_node_conn"},
    {"KXS::ENAV_wrk_prt_node_comp_rule", "KXS::ENAV_node_rule"},
    {"KXS::ENAV_harness_node_conn", "KXS::ENAV_node"},
    {"KXS::ENAV_harness_node_conn_rule", "KXS::ENAV_node_rule"},
    {"KXS::ENAV_harness_node_comp", "KXS::ENAV_harness_node_conn"},
    {"KXS::ENAV_harness_node_comp_rule", "KXS::ENAV_node_rule"},
    {"KXS::ENAV_system_node_conn", "KXS::ENAV_harness_node_conn"},
    {"KXS::ENAV_system_node_conn_rule", "KXS::ENAV_harness_node_conn_rule"},
    {"KXS::ENAV_cable_node_conn", "KXS::ENAV_node"},
    {"KXS::ENAV_cable_node_conn_rule", "KXS::ENAV_node_rule"},
    {"KXS::ENAV_shield_node_conn", "KXS::ENAV_node"},
    {"KXS::ENAV_shield_node_conn_rule", "KXS::ENAV_node_rule"},
    {"KXS::ENAV_wire_node_conn", "KXS::ENAV_node"},
    {"KXS::ENAV_wire_node_conn_rule", "KXS::ENAV_node_rule"},
    {"KXS::ENAV_conn_node_comp", "KXS::ENAV_node"},
    {"KXS::ENAV_conn_node_comp_rule", "KXS::ENAV_node_rule"},
};

template <std::size_t... Index>
auto register_classes(std::index_sequence<Index...>) {
  // A braced list is evaluated from left to right, so classes register in table order. A base that
  // has a row of its own stands above the classes derived from it and is registered before them;
  // keep that when adding a row.
  return std::array<ClassRegistrant, sizeof...(Index)>{
      ClassRegistrant{{.name = kClasses[Index].name,
                       .number = kFirstClassNumber + static_cast<std::uint32_t>(Index),
                       .flags = kClasses[Index].flags,
                       .base = kClasses[Index].base}}...};
}

// The count comes from the table itself, so a new row needs no change here. The array has static
// storage, which keeps the registrants alive until the program or library shuts down.
const auto kRegistrants = register_classes(std::make_index_sequence<std::size(kClasses)>{});

}  // namespace
