// The state that a navigator row shows of its device: how far the device is realised in the
// model. The node classes turn it into their state image.
#pragma once

#include "enav/enav_schema.h"
#include "host/system/tag.h"

namespace KXS {

enum class DeviceState : int {
  kNone = 3,
  kRoutedAtPins = 4,
  kRoutedAtComponents = 5,
  kRoutedMixed = 6,
  kRealised = 7,  // assigned, or a stock device without a connection
  kConnectionMembersDone = 8,
  kComponentMembersDone = 9,
  kRoutedPartially = 11,
  kPlaced = 12,  // a connector whose text is "P"
  kExternallyRouted = 13,
  kOrphanSplice = 14,
};

/// A row's state image is its device's state.
constexpr unsigned state_image(DeviceState state) { return static_cast<unsigned>(state); }

}  // namespace KXS

/// Computed afresh on each call; nothing is cached.
KXS::DeviceState ENAV_ask_device_state(KXS::ElectricalList list, Tag device);
/// The same, with an assembly's state asked of `assembly_state`.
using AssemblyStateQuery = KXS::DeviceState (*)(KXS::ElectricalList list, Tag definition);
KXS::DeviceState ENAV_ask_device_state_with(KXS::ElectricalList list, Tag device,
                                            AssemblyStateQuery assembly_state);
/// A wire or cable: by its display tag and the route level of its first connection.
KXS::DeviceState ENAV_ask_stock_device_state(Tag device);
KXS::DeviceState ENAV_ask_connector_state(Tag device);
/// Done when every member that the list shows is done, none when every one is not, or when the
/// list shows none; a mix is none too.
KXS::DeviceState ENAV_ask_assembly_state(KXS::ElectricalList list, Tag definition);
