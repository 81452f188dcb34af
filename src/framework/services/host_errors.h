// Keeping the errors that leave a command to the host's own kind.
#pragma once

#include <exception>

#include "host/system/errors.h"

/// Runs `body`; an error that is not the host's leaves it converted into a host error.
template <class Body>
auto with_host_errors(Body&& body) -> decltype(body()) {
  try {
    return body();
  } catch (const KXS::Error::Exception&) {
    throw;
  } catch (const std::exception& error) {
    throw KXS::Error::Severe::Convert(error);
  }
}
