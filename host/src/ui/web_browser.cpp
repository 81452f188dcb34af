// The host's web browser, whose pages belong to other products: what it is asked to run is
// recorded.
#include "host/ui/web_browser.h"

#include "host/system/text.h"
#include "system/observation.h"

void WebBrowser::ExecuteScript(const std::string& script) const {
  host::record(formatted("web browser %d runs %s", static_cast<int>(id_), host::in_quotes(script)));
}

std::optional<WebBrowser> MT_ask_web_browser(WebBrowserId id) { return WebBrowser{id}; }
