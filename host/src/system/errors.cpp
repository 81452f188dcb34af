#include "host/system/errors.h"

#include "host/system/text.h"
#include "system/observation.h"
#include "system/settings.h"

namespace {

host::Setting<int> checking_level{"checking-level", 1};
std::string last_error;

}  // namespace

void KXS::Error::Exception::Report() const {
  if (reported_) return;
  host::notice("reported: " + host::on_one_line(what()));
}

KXS::Error::Severe KXS::Error::Severe::Convert(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error)) {
    Severe converted{own->askCode(), own->what(), own->askType()};
    if (own->IsReported()) converted.MarkReported();
    return converted;
  }
  return {ErrorCode::kForeignException, error.what()};
}

void ERROR_raise(ErrorCode code, std::string_view text) {
  last_error = text.empty() ? ERROR_decode(code) : std::string{text};
  ERROR_lprintf(formatted("Error %d: %s", code, last_error));
  throw KXS::Error::Severe{code, last_error};
}

void ERROR_severe(ErrorCode code, std::string_view text) {
  host::end_host(formatted("%s (%s)", text, ERROR_decode(code)));
}

void ERROR_internal(std::string_view text) { host::end_host(text); }

std::string ERROR_decode_translated(ErrorCode code) { return nat110(ERROR_decode(code)); }

std::string ERROR_ask_last_error() { return last_error; }

void ERROR_report_internal(std::string_view text) {
  ERROR_lprintf(formatted("Internal error: %s", text));
  host::notice("internal error: " + host::on_one_line(text));
}

void ERROR_assertion_failed(std::string_view text) {
  host::notice("assertion failed: " + host::on_one_line(text));
}

void ERROR_assert(bool condition, std::string_view text) {
  if (!condition && checking_level.value > 0) ERROR_assertion_failed(text);
}

int ERROR_ask_checking_level() { return checking_level.value; }

void ERROR_note(std::string_view text) {
  ERROR_lprintf(text);
  host::notice("note: " + host::on_one_line(text));
}

void ERROR_lprintf(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  host::write_to(host::Log::kSystem, text);
}
