// The piping counter's work on the model: which objects a counter numbers, the numbering, and the
// check that no two components share a number.
#include <map>

#include "host/part/entity_types.h"
#include "host/part/occurrences.h"
#include "host/routing/characteristics.h"
#include "host/routing/piping.h"
#include "host/routing/runs.h"
#include "piping/conflicts.h"
#include "piping/piping_counter.h"
#include "piping/piping_rules.h"
#include "piping/rule_settings.h"

namespace {

// Sorts the work part's components by counter type and then, for each stored counter that the
// chosen entry covers, either has the objects numbered or looks for numbers that occur twice. The
// check turns each component into a key made of its counter value and its uniqueness attributes,
// groups equal keys, and marks and reports the members of groups of two or more.
// route_piping_counter_check is the way in from the dialog: it passes the user's choice on to
// piping_counter_assign_or_check, which serves numbering and checking alike.
constexpr char kMarkerPrefix[] = "NUC";
constexpr char kUniquePreference[] = "PIPING_COUNTER_UNIQUE_ATTRIBUTES";

// Empty when the object has no counter type attribute; components_by_type leaves such objects out.
std::string piping_counter_object_type(Tag object) {
  const std::optional<CharxValue> type =
      ROUTE_FindCharxByTitle(object, ROUTE_pip_cnt_get_counter_type_attribute());
  return type ? type->GetString() : std::string{};
}

// The work part's components by their counter type, in cycling order.
std::map<std::string, Tags, LessIgnoringCase> components_by_type() {
  // The order ignores case, so components typed "Valve" and "VALVE" share one list, and a
  // counter's type finds it in either spelling.
  std::map<std::string, Tags, LessIgnoringCase> components;
  for (const Tag component :
       ES_cycle_entities_by_type(RM_ask_current_part(), EntityType::kComponent)) {
    const std::string type = piping_counter_object_type(component);
    if (!type.empty()) components[type].push_back(component);
  }
  return components;
}

std::string value_text(const CharxValue& value) {
  switch (value.GetType()) {
    case CharxType::kInteger:
      return formatted("%d", value.GetInteger());
    case CharxType::kString:
      return value.GetString();
    default:
      return {};
  }
}

// What makes two values compare equal: numbers by value, texts without regard to case.
std::string group_key_of(const std::optional<CharxValue>& value) {
  // A missing value has a key of its own, so two components that both lack a uniqueness attribute
  // agree in it. The "n" and "s" prefixes below keep it apart from real values, and the number 5
  // apart from the text "5".
  if (!value) return "-";
  switch (value->GetType()) {
    case CharxType::kInteger:
    case CharxType::kReal:
      // Integers and reals share this form and can therefore equal each other. Seventeen digits
      // are enough to keep two different doubles apart.
      return formatted("n%.17g", value->GetReal());
    case CharxType::kString:
      return "s" + to_upper(value->GetString());
    default:
      return {};  // compares equal to nothing
  }
}

struct Numbered {
  Tag object = kNullTag;
  std::string value;  // as the messages show it
  // The counter value's key first, then one for each uniqueness attribute in the order of the
  // preference; components clash only when all places agree.
  std::vector<std::string> key;
};

// Components that carry the counter attribute, each with what decides its equality. Values that
// cannot be compared leave a component out, as they equal nothing.
std::vector<Numbered> numbered_components(const Tags& objects,
                                          const std::vector<std::string>& unique) {
  const std::string counter_attribute = ROUTE_pip_cnt_get_component_attribute();
  std::vector<Numbered> numbered;
  for (const Tag object : objects) {
    const CharxMap charx = ROUTE_AskAllCharx(object);
    const auto counter = charx.find(counter_attribute);
    if (counter == charx.end()) continue;
    Numbered entry{object, value_text(counter->second), {group_key_of(counter->second)}};
    for (const std::string& name : unique) {
      const auto found = charx.find(name);
      entry.key.push_back(
          group_key_of(found == charx.end() ? std::nullopt : std::optional{found->second}));
    }
    // An empty place marks a value that cannot be compared. A missing attribute gives "-" instead
    // and so does not drop the component.
    if (std::ranges::find(entry.key, std::string{}) != entry.key.end()) continue;
    numbered.push_back(std::move(entry));
  }
  return numbered;
}

// Checks one counter type. The RuleRun belongs to the object, so an answer to stop ends the check
// of this type, and the next type starts with a fresh one.
class UniquenessCheck {
 public:
  UniquenessCheck(std::string type, std::vector<std::string> unique)
      : type_{std::move(type)},
        unique_{std::move(unique)},
        rule_{piping_rules_load_settings().counter_title, RuleRun::Severity::kError} {}

  // Each later duplicate is told before the first of its value.
  void run(const Tags& objects) {
    const std::vector<Numbered> numbered = numbered_components(objects, unique_);
    // Each group lists positions in `numbered` in ascending order, so its front is the first
    // component with that key.
    std::map<std::vector<std::string>, std::vector<std::size_t>> groups;
    for (std::size_t index = 0; index < numbered.size(); ++index) {
      groups[numbered[index].key].push_back(index);
    }
    for (std::size_t index = 0; index < numbered.size() && !rule_.stopped(); ++index) {
      const std::vector<std::size_t>& group = groups.at(numbered[index].key);
      // Only the front of a group starts its reports. With keys A, B, A, A the group of A is 0, 2,
      // 3: position 0 reports 2, 3 and then 0, position 1 stands alone, and 2 and 3 are passed
      // over.
      if (group.size() < 2 || group.front() != index) continue;
      for (auto later = std::next(group.begin()); later != group.end() && !rule_.stopped();
           ++later) {
        report(numbered[*later], "Values of %s number range are not unique.");
      }
      // Tested again because the stop may have come in answer to the last duplicate's message.
      if (!rule_.stopped())
        report(numbered[index], "Values of the %s number range are not unique.");
    }
  }

 private:
  // `first_line` is a format with exactly one %s, which takes the counter type.
  void report(const Numbered& entry, const char* first_line) {
    std::vector<std::string> lines{
        formatted(first_line, type_),
        formatted("The value \"%s\" appears multiple times", entry.value)};
    const std::string see = formatted("(See \"%s\" %s check label)", entry.value, type_);
    if (unique_.empty()) {
      lines.insert(lines.end(), {" ", see});
    } else {
      lines.push_back("in combination with the following uniqueness attributes");
      lines.push_back(formatted("from the User Preference \"%s\":", kUniquePreference));
      lines.insert(lines.end(), unique_.begin(), unique_.end());
    }
    PIP_UTL_create_conflict_marker(kMarkerPrefix, PIP_UTL_marker_position(entry.object),
                                   entry.value, rule_.title(), lines);
    // With uniqueness attributes the pointer to the label is added only now, so the marker's text
    // goes without it; without them it was already among the lines given to the marker.
    if (!unique_.empty()) lines.push_back(see);
    rule_.tell(lines);
  }

  std::string type_;
  std::vector<std::string> unique_;
  RuleRun rule_;
};

}  // namespace

void piping_counter_assign_or_check(const std::vector<PipingCounterDefinition>& stored,
                                    const std::string& entry, CounterUse use) {
  const auto components = components_by_type();
  for (const PipingCounterDefinition& counter : stored) {
    if (!is_in_scope(entry, counter.type)) continue;
    const bool runs = is_run_counter(counter.type);
    // Runs are numbered by this function but not checked for duplicates.
    if (runs && use == CounterUse::kCheck) continue;
    const auto found = components.find(counter.type);
    // Runs are asked for afresh, components come from the map; a type that no component carries
    // gives an empty list, which is skipped below.
    const Tags objects = runs ? ROUTE_run_ask_runs_in_part(RM_ask_current_part())
                         : found == components.end() ? Tags{}
                                                     : found->second;
    if (objects.empty()) continue;
    if (use == CounterUse::kAssign) {
      ROUTE_assign_pid_counter_callback(runs ? CounterReason::kRuns : CounterReason::kComponents,
                                        objects, counter.type);
    } else {
      UniquenessCheck{counter.type, ROUTE_pip_cnt_get_unique_attributes()}.run(objects);
    }
  }
}

Response route_piping_counter_check() {
  if (!ROUTE_pip_counter_is_initialized()) return response_of(0);
  std::vector<PipingCounterDefinition> stored = ROUTE_pip_cnt_ask_definitions();
  // Removed before the choices are made, so that the entries offered and the counters checked come
  // from the same list.
  std::erase_if(
      stored, [](const PipingCounterDefinition& counter) { return is_run_counter(counter.type); });
  const CounterChoices choices = counter_choices(stored, false);
  const CounterTypeAnswer answer = piping_counter_select_type(choices);
  // The chosen index is read only after a choice was made; at() throws if it lies outside the
  // entries.
  if (!answer.cancelled) {
    piping_counter_assign_or_check(stored, choices.entries.at(answer.chosen), CounterUse::kCheck);
  }
  return answer.response;
}
