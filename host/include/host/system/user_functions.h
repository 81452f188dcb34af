// Programs that the host loads and runs as user functions, and the host's callback lists that
// such programs answer by name.
#pragma once

#include <string>
#include <vector>

/// Runs the entry of the library file with the arguments. Recorded; answers the scripted answer of
/// "UserFunction", else 0, and a file that does not exist answers 1. A library that ran with 0 is
/// loaded for the rest of the session.
int UFEXIT_run_user_function(const std::string& file, const std::vector<std::string>& arguments,
                             const std::string& entry);
bool UFEXIT_is_loaded(const std::string& file);

/// The number of a named callback reason; 0 while the host does not know it.
int CALLBACK_ask_reason_number(const std::string& name);
/// Makes the reason known, and answers its number.
int CALLBACK_add_reason(const std::string& name);
/// Calls the functions that the loaded libraries added to the reason's list. Recorded.
void CALLBACK_call_list(int reason);
