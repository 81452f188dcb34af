// Verbs for states of the model that the buttons inside the shell must bear, although no verb of
// the console leaves the model in them.
#include <algorithm>

#include "console/verbs.h"
#include "routing/model/segment.h"

namespace {

// Between a change of its segments and the next update, a stock may have none.
void take_segments_out_of_stock(console::Words& words) {
  const Tag stock = words.object();
  for (const Tag segment : words.objects())
    host::erase(om::edit<host::Segment>(segment)->stocks, stock);
}

const console::Verb kVerbs[] = {
    {"unstock", "STOCK SEGMENT...", "take segments out of a stock, and leave the update for later",
     take_segments_out_of_stock},
};

}  // namespace
