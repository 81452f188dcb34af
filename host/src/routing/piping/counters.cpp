// The piping counters: their definitions, stored in the work part so that an undo takes a
// numbering back, and the numbering of components and runs.
#include "host/routing/piping_counters.h"

#include "host/part/entity_types.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/characteristics.h"
#include "host/routing/piping.h"
#include "host/system/errors.h"
#include "host/system/objects.h"
#include "host/system/text.h"
#include "routing/model/run.h"
#include "system/settings.h"

namespace {

// Keeps numbering counters as stored objects in the current part and uses them to number routing
// objects. A counter is found by its type without regard to case, and its definition is read and
// written back as one whole. The numbering callback copies the definition, hands each unlocked
// object the next number as zero-padded text, and then stores the last number reached, so the next
// call goes on from there. A run gets the number as its name; for other reasons it becomes a
// component attribute.
host::Setting<std::string> counter_type_attribute{"piping.counter-type-attribute", "COUNTER_TYPE"};

struct PipingCounter : om::Stored<PipingCounter> {
  std::string describe() const override {
    return formatted("counter %s start %s maximum %s increment %s last %s", definition.type,
                     definition.start, definition.maximum, definition.increment, definition.last);
  }
  PipingCounterDefinition definition;
};

Tag counter_of_type(std::string_view type) {
  for (const Tag counter : om::objects_in<PipingCounter>(RM_ask_current_part())) {
    if (equals_ignoring_case(om::read<PipingCounter>(counter).definition.type, type)) {
      return counter;
    }
  }
  return kNullTag;
}

// A lock of string type does not count, and the type is tested before GetInteger is called. An
// object without the attribute is not locked.
bool is_locked(Tag object) {
  const std::optional<CharxValue> lock = ROUTE_FindCharxByTitle(object, kLockAttribute);
  return lock && lock->GetType() != CharxType::kString && lock->GetInteger() == 1;
}

// Text that does not parse counts as 0, so such an increment gives every object the same number.
long long number_of(const std::string& text) { return parse_int(text).value_or(0); }

// Pads to at least the width and never cuts: 7 at width 3 gives "007", 1000 at width 3 stays
// "1000".
std::string padded(long long number, std::size_t width) {
  std::string digits = std::to_string(number);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

void give_number(Tag object, CounterReason reason, const std::string& number) {
  if (reason == CounterReason::kRuns) {
    om::edit<host::Run>(object)->name = number;
  } else {
    KXS::Routing::AttributesManager::SetAttribute(object, ROUTE_pip_cnt_get_component_attribute(),
                                                  number);
  }
}

}  // namespace

std::vector<PipingCounterDefinition> ROUTE_pip_cnt_ask_definitions() {
  std::vector<PipingCounterDefinition> definitions;
  for (const Tag counter : om::objects_in<PipingCounter>(RM_ask_current_part())) {
    definitions.push_back(om::read<PipingCounter>(counter).definition);
  }
  return definitions;
}

bool ROUTE_pip_counter_is_initialized() {
  return !om::objects_in<PipingCounter>(RM_ask_current_part()).empty();
}

// The type in the definition is also the search key, so a counter's type cannot be changed here
// except in case.
void ROUTE_pip_cnt_set_definition(const PipingCounterDefinition& definition) {
  const Tag counter = counter_of_type(definition.type);
  if (counter == kNullTag) {
    ERROR_raise(ErrorCode::kInvalidArgument, "There is no counter " + definition.type);
  }
  om::edit<PipingCounter>(counter)->definition = definition;
}

void ROUTE_pip_cnt_add_definition(const PipingCounterDefinition& definition) {
  PipingCounter counter;
  counter.definition = definition;
  om::create(RM_ask_current_part(), std::move(counter));
}

std::string ROUTE_pip_cnt_get_counter_type_attribute() { return counter_type_attribute.value; }

std::string ROUTE_pip_cnt_get_component_attribute() { return charx_title::kReferenceId; }

std::vector<std::string> ROUTE_pip_cnt_get_unique_attributes() {
  return ROUTE_ask_user_preferences("PIPING_COUNTER_UNIQUE_ATTRIBUTES");
}

void ROUTE_assign_pid_counter_callback(CounterReason reason, const Tags& objects,
                                       std::string_view counter_type) {
  const Tag counter = counter_of_type(counter_type);
  if (counter == kNullTag) return;
  PipingCounterDefinition definition = om::read<PipingCounter>(counter).definition;
  const long long increment = number_of(definition.increment);
  const long long maximum = number_of(definition.maximum);
  // The length of the stored last number sets the padding: after "0099" with increment 1 comes
  // "0100".
  const std::size_t width = definition.last.size();
  long long last = number_of(definition.last);
  for (const Tag object : objects) {
    // A locked object keeps what it has and uses up no number.
    if (is_locked(object)) continue;
    // Numbering ends before it would pass the maximum. With last 98, increment 1 and maximum 99,
    // the first unlocked object gets 99 and the rest get nothing.
    if (last + increment > maximum) break;
    last += increment;
    give_number(object, reason, padded(last, width));
  }
  definition.last = padded(last, width);
  om::edit<PipingCounter>(counter)->definition = definition;
}
