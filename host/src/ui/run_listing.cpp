// How the listing window describes a run.
#include "host/ui/run_listing.h"

#include "host/routing/info_text.h"
#include "host/ui/messages.h"
#include "routing/model/run.h"

void KXS::Routing::PrintRunCharacteristicsToInformationWindow(Tag run, const CharxMap& charx) {
  std::string text = formatted("Run %s\n", om::read<host::Run>(run).name);
  ROUTE_AddCharxInfo(text, charx);
  listUIaddLine(text);
}
