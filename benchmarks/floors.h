// The floors of the cases over a whole model: for each, the least work on the same model that
// gives the same answer, through the host's own operations alone, with no dialog and no command.
// Each takes the size of its model, which is displayed, and gives the work to time.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>

#include "host/ui/tree_list.h"
#include "models.h"

namespace bench {

using Work = std::function<void()>;

// A new tree of one column, with its title: a tree starts with no column, and a row's text shows
// only in a column that the tree has.
const KXS::TL_tree_list& tree_of_one_column(Tag& control, std::string_view title);

// Adds a row that shows only its text: what a floor's tree needs of a navigator's row.
TreeItem add_row(const KXS::TL_tree_list& tree, TreeItem parent, const std::string& text);

// Does the work and takes back what it changed, as each case's steps do with the undo button.
Work undone(Work work);

// A length report's number on an object in the graphics window.
void show_number(Tag object, int number);
// What a length report in its summary leaves in the listing: its heading and its total.
void list_total(std::string_view heading, std::string_view label, double total);
// What Stock Length shows of the stocks: each one's length, stated or measured, the stocks in
// order of length with each one's number on its body, and the total in the listing.
void show_stock_lengths(Tags stocks);

// Times `work` on the model of the benchmark's size, shown in `application`.
std::function<void(benchmark::State&)> timed_work(const std::string& model, const Builder& build,
                                                  std::function<Work(int)> work,
                                                  const std::string& application = "mechanical");
// Times the floor's work on the model of the benchmark's size, shown in `application`.
std::function<void(benchmark::State&)> timed_floor(const std::string& model, const Builder& build,
                                                   std::function<Work(int)> floor,
                                                   const std::string& application = "mechanical");

// Path Length: a walk along the chain chain_N that sums its segments' lengths.
Work walk_summing_lengths(int segments);
// The host's own step along a chain: the walk of chain_N from its free end, summing the lengths.
Work walk_along_chain(int segments);
// Stock Length: each stock's length.
Work each_stock_length(int stocks);
// Connected Curves: the walk along the lines that meet end to end from `first`_N, and a segment
// on each.
std::function<Work(int)> walk_making_segments(const std::string& first);

// The uniqueness check: the components grouped by their number, a marker on each repeated one.
Work markers_on_repeated_numbers(int components);
// The piping report: its lines, written.
Work report_lines(int runs);
// Unused Auxiliary Attributes: one read of all the notes' references, and the placeholders that
// none of them names removed.
Work unreferenced_placeholders_removed(int components);
// Rule offences: the markers of one category found and deleted.
Work counter_markers_deleted(int components);
// Logical Association: the rows of all associations, one association of the free stocks made with
// its rows, and all of them deleted.
Work one_association_made_and_all_deleted(int associations);

}  // namespace bench
