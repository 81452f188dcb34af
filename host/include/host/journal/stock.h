// The journaled collections of a part's stock and stock data.
#pragma once

#include <string_view>

#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen::Routing {

class StockCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.StockCollection";
  using Interface::Interface;

  // Brings the stock that is logged for update up to date.
  void Refresh(Tag part) const;
};

class StockDataCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.StockDataCollection";
  using Interface::Interface;

  // Deletes the stock data that no stock uses. That of the default stock stays, and so does any
  // that the part defines with cross sections of its own.
  void DeleteUnused(Tag part) const;
};

}  // namespace VQOpen::Routing
