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

  Tag GetStockData(Tag stock) const;
  void SetStockData(Tag stock, Tag stock_data) const;
  // Besides its stock data a stock refers to two objects of it: the anchor that it is laid by,
  // which is known by its name, and the cross section that it sweeps. Null for none.
  Tag GetNamedDefinitionObject(Tag stock) const;
  void SetNamedDefinitionObject(Tag stock, Tag anchor) const;
  Tag GetMappedDefinitionObject(Tag stock) const;
  void SetMappedDefinitionObject(Tag stock, Tag cross_section) const;
  // Has the stock's bodies made anew from its stock data; `keep_style` keeps their style.
  void RebuildBodies(Tag stock, bool keep_style) const;
  // Has the next concurrent design-rule check look at the stock.
  void LogForCheck(Tag stock) const;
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
  // The part's stock data for the characteristics of the list, made from the part library when
  // the part has none. The null tag when they give a stock no shape.
  Tag FindStockData(Tag part, const CharacteristicList& list) const;
};

class StockData : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.StockData";
  using Interface::Interface;

  void SetCrossSections(Tag stock_data, const Tags& cross_sections) const;
  void SetAnchors(Tag stock_data, const Tags& anchors) const;
  // The anchor of the stock data that has the name; else `object`, as it is.
  Tag FindObjectByName(Tag stock_data, const std::string& name, Tag object) const;
  // The cross section of the stock data that stands where `object` stands in its own stock data;
  // null when there is none.
  Tag MapObject(Tag stock_data, Tag object) const;
};

class OverstockApplicationCollection : public KXS::JAM::Interface {
 public:
  static constexpr std::string_view kClassName = "VQOpen.Routing.OverstockApplicationCollection";
  using Interface::Interface;

  // Gives the overstock the stock data that the list describes; leaves it when there is none.
  void Apply(Tag part, const CharacteristicList& list, Tag overstock) const;
};

}  // namespace VQOpen::Routing
