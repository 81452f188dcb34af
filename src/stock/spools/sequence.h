// Sequences of identifiers, such as SPL_001_A, and the dialog in which the user chooses one.
// The numbers belong to each sequence. The letters are counted once for all, in each case.
#pragma once

#include <optional>
#include <string>

#include "host/routing/numbering.h"

// In base 26 with `first` for 0, so that Z is followed by BA.
std::string letter_form(int counter, char first);

// Lower case for that method, and upper case for the other two.
std::string current_letters(SequenceMethod method);

// Advances the sequence. Nothing for an unknown method or fewer than one digit.
std::optional<std::string> next_identifier(Sequence& sequence);

// False, with `sequence` unchanged, unless the user accepts. A letter start holds either way.
bool ask_sequence(const std::string& title, const std::string& result_label, Sequence& sequence);
