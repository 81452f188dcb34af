// The routing component library, a companion that is loaded on first use: it shows the part
// library to the user and places what is chosen there.
#pragma once

#include "host/journal/characteristics.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/part_library.h"

namespace KXS::RovatComp {

/// Where in the part library a choice was made. A placement that follows it is told.
struct ChoiceOrigin {
  int tree = 0;
  int entry = 0;
};

class IComponentLibrary {
 public:
  virtual ~IComponentLibrary() = default;

  /// Lets the user choose an entry of the part library, and edit the characteristics that are
  /// applied to what is made from it. False, with all left as it was, when the user gives up.
  virtual bool ChoosePart(LibraryKind kind, CharxMap& entry, CharxMap& applied,
                          ChoiceOrigin* origin = nullptr) = 0;

  virtual void FillCharacteristicList(const CharxMap& characteristics,
                                      VQOpen::Routing::CharacteristicList& list) = 0;

  /// Has the reuse navigator show the library of the current application view.
  virtual void InitializeReuseNavigator() = 0;
  virtual void RefreshReuseNavigator() = 0;
};

}  // namespace KXS::RovatComp
