// The routing component library, a companion that is loaded on first use: it shows the part
// library to the user and places what is chosen there.
#pragma once

#include <span>
#include <string>

#include "host/journal/characteristics.h"
#include "host/routing/characteristic_map.h"
#include "host/routing/legacy_characteristics.h"
#include "host/routing/part_library.h"
#include "host/system/tag.h"
#include "host/ui/response.h"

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
  /// The same choice, with the entry's characteristics and the applied ones as lists of records.
  virtual bool ChoosePartRecords(LibraryKind kind, UF_EPLIB_part_lib_part_s& entry,
                                 UF_EPLIB_part_lib_part_s& applied) = 0;

  /// Loads the part that `entry` describes and adds it to the work part as a component with the
  /// characteristics of `entry` and, where it has none, those of `applied`. In the place of
  /// `replaced`, when that is given, which is then removed; else on the first of
  /// `placement_objects`, or on a placement object that the user picks unless `automatic`. Each
  /// placement is an undo step of its own. Answers kOk with the new part occurrences added to
  /// `placed`, or, when the user gives up, kBack or kCancel with nothing changed. Raises when the
  /// part cannot be loaded or added.
  virtual Response PlacePart(LibraryKind kind, CharxMap entry, Tag replaced,
                             std::span<const Tag> placement_objects, const CharxMap& applied,
                             const std::string& name, bool automatic, TagSet& placed,
                             ChoiceOrigin origin) = 0;

  /// The same for a part that takes the place of `replaced`. With `routing_placement` its ports go
  /// where those of the old part were connected; else it keeps the old part's origin and
  /// orientation. `routing_placement` is cleared when the ports could not be placed so.
  virtual Response ReplacePart(LibraryKind kind, CharxMap entry, Tag replaced,
                               std::span<const Tag> placement_objects, const CharxMap& applied,
                               const std::string& name, int flag, bool& routing_placement,
                               TagSet& placed, ChoiceOrigin origin) = 0;

  virtual void FillCharacteristicList(const CharxMap& characteristics,
                                      VQOpen::Routing::CharacteristicList& list) = 0;

  /// Has the reuse navigator show the library of the current application view.
  virtual void InitializeReuseNavigator() = 0;
  virtual void RefreshReuseNavigator() = 0;
};

}  // namespace KXS::RovatComp
