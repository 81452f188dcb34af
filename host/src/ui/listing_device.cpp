// Reports of labelled values in the listing window.
#include "host/ui/listing_device.h"

#include "host/system/objects.h"
#include "system/observation.h"

namespace {

// Writes labelled values, object descriptions and separators as lines of the listing window. Each
// constructed ListingDevice adds one to a count that its destructor takes back, and the Balance
// reads that count.
constexpr std::size_t kSeparatorWidth = 60;

int open_devices = 0;
const host::Balance balance{"listing devices", [] { return open_devices; }};

}  // namespace

ListingDevice::ListingDevice() {
  listUIinit();
  ++open_devices;
}

ListingDevice::~ListingDevice() { --open_devices; }

void base_ListWin_OutputString(std::string_view label, std::string_view value) {
  // Pads labels to 32 characters so that the colons line up; a longer label moves its colon right.
  // Trimming drops the blank that an empty value leaves at the end.
  listUIaddLine(trimmed(formatted("%-32s: %s", label, value)));
}

void bui_Object_ListInfo_odb(Tag object) {
  listUIaddLine(formatted("%s: %s", om::read(object).describe(), om::label(object)));
}

void base_ListWin_OutputSep() { listUIaddLine(std::string(kSeparatorWidth, '=')); }
