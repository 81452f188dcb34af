// The table library. Showing a table at the cursor is pure display work, and is recorded.
#include "host/siblings/tables.h"

#include "host/system/modules.h"
#include "host/system/objects.h"
#include "system/observation.h"

namespace host {
namespace {

using KXS::Table::ITableDisplay;

int tables_at_cursor = 0;
const Balance balance{"tables at the cursor", [] { return tables_at_cursor; }};

class TableDisplay final : public ITableDisplay {
  Registration ShowAtCursor(Tag table) override {
    record("show at the cursor: " + om::label(table));
    ++tables_at_cursor;
    return Registration{[] { --tables_at_cursor; }};
  }
} display;

const KXS::System::LibraryCallbackRegistrant kRegistrant{ITableDisplay::kLibrary,
                                                         static_cast<ITableDisplay*>(&display)};

}  // namespace
}  // namespace host
