// The fields of a display format as Format Settings edits them: column orders run 1 to n without
// gaps, sort ranks 1 to k by magnitude with their signs (0 for a field that is not sorted), and a
// change makes room for itself before everything is numbered densely again.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "host/routing/electrical/configuration.h"

// Column orders 1 to n, then sort ranks 1 to k; ties keep the fields' order.
void renumber_fields(RLIST_fmt_flds& fields);

// The fields' positions in column order: the first is the leftmost column.
std::vector<std::size_t> fields_in_column_order(const RLIST_fmt_flds& fields);

// Adds the field where its column order and sort rank say, moving the others out of its way.
void insert_field(RLIST_fmt_flds& fields, const RLIST_fmt_fld& field);

// Gives the field at `at` the title, column order, width and sort order of `values`, moving the
// others out of the way of its new column order and sort rank.
void replace_field(RLIST_fmt_flds& fields, std::size_t at, const RLIST_fmt_fld& values);

// Takes the field out; the columns after it move back by one.
void remove_field(RLIST_fmt_flds& fields, std::size_t at);

// The first field of that name, in the fields' own order.
std::optional<std::size_t> find_field(const RLIST_fmt_flds& fields, const std::string& name);
