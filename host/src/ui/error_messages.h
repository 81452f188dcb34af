// The message box of a host error, which the UI framework and the error service both show.
#pragma once

#include <string_view>

#include "host/system/error_codes.h"
#include "host/ui/messages.h"

namespace host {

// The code's translated text, unless `text` is given, in a box of the type titled `title`.
Response show_error_message(MessageType type, std::string_view title, ErrorCode code,
                            std::string_view text = {});

}  // namespace host
