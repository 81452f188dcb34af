// The host's errors, assertions and system log.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "host/system/error_codes.h"

namespace KXS::Error {

class Exception : public std::runtime_error {
 public:
  // The host's own errors are kSevere. kAbort ends an operation and is not meant to be handled.
  enum class Type { kSevere = 0, kAbort = 1 };

  Exception(ErrorCode code, const std::string& text, Type type = Type::kSevere)
      : runtime_error{text}, code_{code}, type_{type} {}

  ErrorCode askCode() const { return code_; }
  Type askType() const { return type_; }
  // Whether a caller that would swallow errors must pass this one on.
  bool ShouldRethrow() const { return type_ == Type::kAbort; }
  // Tells the user of an error that goes no further, unless the user has been told of it.
  void Report() const;
  // Marks an error that the user has been told of, so that no report tells it again.
  void MarkReported() const { reported_ = true; }
  bool IsReported() const { return reported_; }
  [[noreturn]] virtual void Rethrow() const { throw *this; }

 private:
  ErrorCode code_;
  Type type_;
  mutable bool reported_ = false;
};

class Severe : public Exception {
 public:
  using Exception::Exception;

  // `error` as a host error; a foreign one gets ErrorCode::kForeignException.
  static Severe Convert(const std::exception& error);
  [[noreturn]] void Rethrow() const override { throw *this; }
};

}  // namespace KXS::Error

// Throws KXS::Error::Severe. Without a text the code's own is used.
[[noreturn]] void ERROR_raise(ErrorCode code, std::string_view text = {});

// These two end the host.
[[noreturn]] void ERROR_severe(ErrorCode code, std::string_view text);
[[noreturn]] void ERROR_internal(std::string_view text);

std::string ERROR_decode(ErrorCode code);  // empty for ErrorCode::kOk
std::string ERROR_decode_translated(ErrorCode code);
std::string ERROR_ask_last_error();  // the text of the last error raised

// Tells the user of an internal error that the operation survives, and returns: the caller goes
// on with what it has.
void ERROR_report_internal(std::string_view text);

// Reports a broken assumption and returns: the caller carries a fallback.
void ERROR_assertion_failed(std::string_view text);
// The same unless `condition` holds, but only while the checking level is above 0.
void ERROR_assert(bool condition, std::string_view text);
// Above 0 the host checks its assumptions and commands may tell more, for diagnosis.
int ERROR_ask_checking_level();

// Writes to the system log.
void ERROR_lprintf(std::string_view text);
// Notes a message that the user is shown when the operation is over.
void ERROR_note(std::string_view text);
