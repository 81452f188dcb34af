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

 private:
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
