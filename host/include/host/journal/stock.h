// Journaled stock, and the collections of a part's stock and stock data.
#pragma once

#include <string>
#include <string_view>

#include "host/journal/characteristics.h"
#include "host/journal/journal.h"
#include "host/routing/preferences.h"
#include "host/system/error_codes.h"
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

  // The object from which the next stock takes its anchor and its rotation.
  void SetSourceObject(Tag object) const;
  StockStyle GetStockStyle() const;
  // Gives the segment the stock that `entry` describes, with the characteristics `applied`.
  ErrorCode AddStock(Tag segment, const CharacteristicList& entry,
                     const CharacteristicList& applied, StockStyle style,
                     std::string_view tile) const;
};

class StockDataCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.StockDataCollection";
  using Interface::Interface;

  // It adopts the part's cross sections and anchors that no other stock data has. The null tag when
  // it cannot be made.
  Tag CreateStockData(Tag part) const;
  // As ROUTE_remove_unused_stock_data().
  void DeleteUnused(Tag part) const;
};

class StockData : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.StockData";
  using Interface::Interface;

  void SetCrossSections(Tag stock_data, const Tags& cross_sections) const;
  void SetAnchors(Tag stock_data, const Tags& anchors) const;
};

}  // namespace VQOpen::Routing
