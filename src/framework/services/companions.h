// The way to the host's other libraries. A companion is loaded at its first use and kept; a
// sibling is always loaded, and is looked up in the interface registry at each use.
#pragma once

#include "host/system/modules.h"

namespace KXS::Formboard {
class IFormboardLibrary;
}
namespace KXS::RovatComp {
class IComponentLibrary;
}
namespace KXS::Varik {
class IConnectionLibrary;
}

// A companion that cannot be loaded ends the host.
KXS::RovatComp::IComponentLibrary& UI_ROUTE_ask_rovatcomp_functions();
KXS::Formboard::IFormboardLibrary& UI_ROUTE_ask_tavlacomp_functions();
KXS::Varik::IConnectionLibrary& UI_ROUTE_ask_routevarikcomp_functions();

/// Null when the sibling is not installed, as the weld libraries may not be.
template <class Interface>
Interface* find_sibling() {
  return KXS::System::LibraryCallbackRegistrant::GetInterface<Interface>(Interface::kLibrary);
}

/// For the siblings that every host has.
template <class Interface>
Interface& sibling() {
  return *find_sibling<Interface>();
}
