// Object-context operations: the buttons that the context menu of a selected object offers.
#pragma once

#include <string>
#include <vector>

#include "host/system/tag.h"
#include "host/ui/menubar.h"

/// The host's classes for which an operation can be registered. Each includes its subclasses, and
/// an entity occurrence is of its prototype's class.
enum class ObjectClass {
  kMethodicObject,  ///< the base of them all
  kLine,
  kArc,
  kBCurve,
  kPoint,
  kFeatureRecord,
  kBody,
  kPartOccurrence,
  kControlPoint,
  kSplicePoint,
  kPort,
};

/// A sub-menu that is filled when the context menu opens. Left without buttons, it is not shown.
struct GS_dynamic_data_s {
  struct Entry {
    ButtonId button = kNoButton;
    std::string label;
    bool greyed = false;
  };

  const Tags selected;
  std::string label;
  ButtonId button = kNoButton;
  std::vector<Entry> entries;
};

struct GS_button_registration {
  /// The section of the menu.
  enum class Kind { kEdit = 2, kDelete = 6, kInformation = 8 };

  std::vector<ObjectClass> classes;
  bool (*applies_to)(Tag object) = nullptr;  ///< null applies to every object of those classes
  Kind kind = Kind::kEdit;
  bool on_toolbar = true;    ///< of the object, besides its menu
  bool for_several = false;  ///< offered when several objects are selected, too
  bool is_default = false;   ///< a candidate for the double click
  void (*build_sub_menu)(GS_dynamic_data_s&) = nullptr;

  bool operator==(const GS_button_registration&) const = default;
};

// Registrations last as long as the host. The button need not be known to the menubar.

bool GS_is_registered(ButtonId button);
/// In place of whatever the button was registered with.
void GS_register_operation(ButtonId button, const GS_button_registration& registration);
/// A further case in which a registered button is offered.
void GS_add_reuse_of_operation(ButtonId button, const GS_button_registration& registration);
