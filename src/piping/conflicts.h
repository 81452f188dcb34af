// What the piping rules have in common: the objects of runs, and one run of a rule with its count
// of offences and the user's answers to its messages.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "host/ui/piping_messages.h"

// The part occurrences at the From and To ends of the runs, each once, in order of appearance.
Tags piping_runs_end_parts(const Tags& runs);

enum class MemberKinds { kComponents = 1, kStocks = 2, kBoth = 3 };
// The components and the first stocks of the segments among the members of the runs, each once.
Tags piping_runs_member_objects(const Tags& runs, MemberKinds kinds);

// The part occurrence that a From, To or member item stands for; the null tag for none.
Tag part_occurrence_of_item(Tag item);

// The port occurrence that a port of a run stands for: a port of the work part's own, such as a
// stock's, stands for itself.
Tag port_occurrence_of_item(Tag port);

class RuleRun {
 public:
  enum class Severity { kWarning, kError };

  RuleRun(std::string title, Severity severity) : title_{std::move(title)}, severity_{severity} {}

  int next_offence() { return ++offences_; }
  int offences() const { return offences_; }
  bool stopped() const { return answer_ == ConflictAnswer::kStop; }
  bool quiet() const { return answer_ == ConflictAnswer::kNoMoreDialogs; }
  ConflictAnswer answer() const { return answer_; }
  const std::string& title() const { return title_; }

  // Unless the user asked for no more messages.
  void tell(const std::vector<std::string>& lines);

 private:
  std::string title_;
  Severity severity_;
  int offences_ = 0;
  ConflictAnswer answer_ = ConflictAnswer::kNone;
};
