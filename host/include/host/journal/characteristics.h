// The journaled access to characteristics, and the lists in which journaled calls take them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/journal/journal.h"
#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

namespace VQOpen::Routing {

// An owned list of characteristics. RoutingPartLibrary makes empty ones, and the routing component
// library fills them from a map. Its release is journaled.
class CharacteristicList : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.CharacteristicList";

  explicit CharacteristicList(CharxMap characteristics = {});
  CharacteristicList(CharacteristicList&& other) noexcept;
  ~CharacteristicList();

  const CharxMap& GetCharacteristics() const { return characteristics_; }
  void SetCharacteristics(CharxMap characteristics) {
    characteristics_ = std::move(characteristics);
  }

 private:
  CharxMap characteristics_;
  bool owned_ = true;
};

class ICharacteristic : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.ICharacteristic";
  using Interface::Interface;

  // Nothing when the object lacks the characteristic.
  std::optional<int> GetIntegerCharacteristic(Tag object, std::string_view title) const;
  CharacteristicList GetCharacteristics(Tag object) const;

  // Of any type: an integer, a real, a text or a reference.
  void SetCharacteristic(Tag object, const std::string& title, const CharxValue& value) const;
  void SetCharacteristics(Tag object, const CharacteristicList& list) const;
  void DeleteCharacteristics(Tag object, const CharacteristicList& list) const;
};

}  // namespace VQOpen::Routing
