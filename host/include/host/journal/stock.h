// Journaled stock, and the collections of a part's stock and stock data.
#pragma once

#include <string>
#include <string_view>

#include "host/journal/journal.h"
#include "host/system/tag.h"

namespace VQOpen::Routing {

class Stock : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.Stock";
  using Interface::Interface;

  // Renames the part of its stock component. Raises for a name that is taken or not valid.
  void RenameComponent(Tag stock, const std::string& name) const;
};

class FittingOverstock : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.FittingOverstock";
  using Interface::Interface;

  // Renames the part of its stock component. Raises for a name that is taken or not valid.
  void RenameComponent(Tag overstock, const std::string& name) const;
};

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
