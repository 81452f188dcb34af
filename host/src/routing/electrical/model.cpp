// How the electrical model's objects describe themselves to the user.
#include "routing/electrical/model.h"

namespace host::electrical {
namespace {

std::string word_for(DeviceClass kind) {
  switch (kind) {
    case DeviceClass::kHarness:
      return "harness";
    case DeviceClass::kSystem:
      return "system";
    case DeviceClass::kConnector:
      return "connector";
    case DeviceClass::kWire:
      return "wire";
    case DeviceClass::kCable:
      return "cable";
    case DeviceClass::kShield:
      return "shield";
    // These two name no particular kind of device, so they share the general word below with any
    // value outside the enumeration.
    case DeviceClass::kSingleDevice:
    case DeviceClass::kElectricalStock:
      break;
  }
  return "device";
}

std::string word_for(ConnectionKind kind) {
  switch (kind) {
    case ConnectionKind::kPath:
      return "path";
    case ConnectionKind::kJumper:
      return "jumper";
    case ConnectionKind::kCable:
      return "cable";
    case ConnectionKind::kShield:
      return "shield";
  }
  // Reached only by a value that none of the cases names.
  return "";
}

}  // namespace

// The class comes from the stored object's own override, so a system, though derived from a
// harness, reads "system". A wire named W1 reads "wire W1", and one without a name just "wire".
std::string SingleDevice::describe() const {
  return name.empty() ? word_for(device_class()) : word_for(device_class()) + ' ' + name;
}

std::string LogicalConnection::describe() const { return word_for(kind) + " connection " + name; }

}  // namespace host::electrical
