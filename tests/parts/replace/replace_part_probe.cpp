// Verbs for what the run navigator calls of Replace Part: a run over given components with preset
// characteristics, and the navigator's own variant.
#include "console/verbs.h"
#include "host/part/occurrences.h"
#include "host/system/text.h"
#include "lumvar/parts.h"
#include "parts/replace/replace_part.h"
#include "system/observation.h"

namespace {

using console::Words;

// COMPONENT... [preset TITLE VALUE...]
struct Request {
  Tags instances;
  CharxMap preset;
};

Request request_of(Words& words) {
  Request request;
  while (!words.empty() && words.peek() != "preset") {
    request.instances.push_back(OCC_ask_instance_of_part_occ(words.object()));
  }
  if (words.accept("preset")) {
    while (!words.empty()) {
      const std::string title = words.text();
      request.preset[title] = words.text();
    }
  }
  return request;
}

void report(int result, const Tags& replaced) {
  host::notice(formatted("result %d, replaced by %s", result, host::labels_of(replaced)));
}

void replace_parts(Words& words) {
  const Request request = request_of(words);
  console::run_audited([&] {
    Tags replaced;
    report(route_replace_parts(request.instances, request.preset, &replaced), replaced);
  });
}

void replace_from_navigator(Words& words) {
  const Request request = request_of(words);
  const auto legacy = KXS::Routing::Routing_CopyUStringCharxMapToLegacy(request.preset);
  console::run_audited([&] {
    Tags replaced;
    report(route_replace_parts_from_navigator(request.instances, legacy, 1, &replaced), replaced);
  });
}

// Of any count, even none: the run navigator passes what its run has.
void replace_stock(Words& words) {
  const Tags stocks = words.objects();
  console::run_audited([&] {
    UI_ROUTE_replace_stock(static_cast<int>(stocks.size()),
                           stocks.empty() ? nullptr : stocks.data());
  });
}

const console::Verb kVerbs[] = {
    {"replace-parts", "[COMPONENT...] [preset TITLE VALUE...]",
     "replace components as the run navigator's discrepancy resolution does", replace_parts},
    {"replace-from-navigator", "[COMPONENT...] [preset TITLE VALUE...]",
     "replace components as the run navigator's item nodes do", replace_from_navigator},
    {"replace-stock", "[STOCK...]", "replace stock as the run navigator does", replace_stock},
};

}  // namespace
