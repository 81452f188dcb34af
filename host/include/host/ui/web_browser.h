// The host's web browsers, known by number.
#pragma once

#include <optional>
#include <string>

enum class WebBrowserId { kQuorex = 9001 };

class WebBrowser {
 public:
  explicit WebBrowser(WebBrowserId id) : id_{id} {}
  /// Recorded: the page is another product's.
  void ExecuteScript(const std::string& script) const;

 private:
  WebBrowserId id_;
};

/// Nothing for a browser that the host does not have.
std::optional<WebBrowser> MT_ask_web_browser(WebBrowserId id);
