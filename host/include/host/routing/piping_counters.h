// The piping counters of the routing model: definitions kept in the work part, each numbering the
// components of one counter type, or the runs, and the numbering itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/system/tag.h"

// The texts hold whole numbers; `last` is the last number given, with its leading zeros.
struct PipingCounterDefinition {
  std::string type;
  std::string start;
  std::string maximum;
  std::string increment;
  std::string last;
};

/// The counter type that numbers runs; every other numbers components. Compared without regard
/// to case.
inline constexpr std::string_view kRunCounterType = "Run";
/// The integer attribute that keeps an object's number as it is; 1 locks it.
inline constexpr std::string_view kLockAttribute = "LOCK_ID";

/// The work part's definitions, in the order in which they were made.
std::vector<PipingCounterDefinition> ROUTE_pip_cnt_ask_definitions();
bool ROUTE_pip_counter_is_initialized();
/// Changes the work part's definition of the same type.
void ROUTE_pip_cnt_set_definition(const PipingCounterDefinition& definition);
/// A new definition in the work part, after the others.
void ROUTE_pip_cnt_add_definition(const PipingCounterDefinition& definition);

/// The attribute whose value on a component names the counter type that numbers it.
std::string ROUTE_pip_cnt_get_counter_type_attribute();
/// The attribute that receives a component's number.
std::string ROUTE_pip_cnt_get_component_attribute();
/// The attributes that make equal numbers distinct when their values differ.
std::vector<std::string> ROUTE_pip_cnt_get_unique_attributes();

enum class CounterReason { kComponents = 0, kRuns = 20 };

/// Gives the objects the next numbers of their counter, in their order: last plus increment,
/// padded with zeros to the width of the last number, up to the maximum. A locked object keeps
/// its number. The definition's last number follows.
void ROUTE_assign_pid_counter_callback(CounterReason reason, const Tags& objects,
                                       std::string_view counter_type);
