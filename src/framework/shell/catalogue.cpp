// Opens the library's message catalogue when the host loads it.
#include "host/system/text.h"

namespace {

const KXS::System::L10N::LibraryRegistrant kCatalogue{"liblumvar"};

}  // namespace
