// The piping counter: numbering components and runs, locking them against it, and checking that
// component numbers are unique.
#pragma once

#include <string>
#include <vector>

#include "host/ui/response.h"
#include "piping/counter_numbers.h"

struct CounterTypeAnswer {
  Response response = Response::kCancel;
  bool cancelled = true;  // also after Object Lock and Object Unlock, which end the command
  int chosen = -1;        // of the choices' entries
};
// The counter-type dialog; it locks and unlocks objects itself.
CounterTypeAnswer piping_counter_select_type(const CounterChoices& choices);

// Numbers the objects of each counter that the entry stands for, or checks them.
enum class CounterUse { kAssign, kCheck };
void piping_counter_assign_or_check(const std::vector<PipingCounterDefinition>& stored,
                                    const std::string& entry, CounterUse use);
