// The piping report: a comma-separated line for every stock, component and port of the work part.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/routing/characteristic_map.h"
#include "host/system/tag.h"

void route_piping_report();

// A value as the report writes it: numbers in decimal, reals with six significant digits.
std::string piping_report_value(const CharxValue& value);

// Where a line's value of a column comes from, in this order.
struct ReportSources {
  const CharxMap* first = nullptr;
  const CharxMap* second = nullptr;
  const CharxMap* attributes = nullptr;  // the work part's, on stock and component lines alone
};
std::optional<std::string> piping_report_column(const std::string& column,
                                                const ReportSources& sources);

// The report's file for the name that the user typed: with ".csv" unless it has that already.
std::string piping_report_path(const std::string& typed);
// Whether a post-processor runs as a batch script of the command processor.
bool is_batch_script(const std::string& program);
