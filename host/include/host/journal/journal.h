// The journaled automation interfaces: one class for each automation class, whose operations add
// a line to the journal and call the model.
//
//   journaled<VQOpen::Session>().SetUndoMark(MarkVisibility::kVisible, "Create Path");
#pragma once

#include <string_view>

namespace KXS::JAM {

// Base of an automation class, which names itself in a constant kClassName.
class Interface {
 public:
  Interface(std::string_view class_name, bool journaled)
      : class_name_{class_name}, journaled_{journaled} {}

 protected:
  // Writes "<class>.<call>" to the journal, unless the interface was fetched unjournaled.
  void note(std::string_view call) const;
  // The same for a call whose line costs something to make: it has the operation's name in
  // `operation`, and text() makes the line only when the journal keeps it.
  template <class Call>
  requires requires(const Call& call) {
    call.operation;
    call.text();
  }
  void note(const Call& call) const {
    if (is_kept(call.operation)) write(call.text());
  }

 private:
  // Passes the fault point "<class>.<operation>", and tells whether the line is to be written.
  bool is_kept(std::string_view operation) const;
  void write(std::string_view call) const;

  std::string_view class_name_;
  bool journaled_;
};

struct ClassInitializer {
  template <class T>
  static T GetJournalledInterface() {
    return T{T::kClassName, true};
  }
  template <class T>
  static T GetUnjournalledInterface() {
    return T{T::kClassName, false};
  }
};

struct Autotest {
  // True while automatic tests replay journals.
  static bool IsEnabled();
};

}  // namespace KXS::JAM

template <class T>
T journaled() {
  return KXS::JAM::ClassInitializer::GetJournalledInterface<T>();
}

template <class T>
T unjournaled() {
  return KXS::JAM::ClassInitializer::GetUnjournalledInterface<T>();
}
