// Notes and labels that carry lines of text: drafting entities of subtype 1 (a note) and 2 (a
// label), placed at a point of their part.
#pragma once

#include <string>
#include <vector>

#include "host/geometry/math.h"
#include "host/system/tag.h"

enum class AnnotationKind { kNote = 1, kLabel = 2 };

/// A note or a label at `origin` whose user text is `lines`.
Tag ANN_create_text_annotation(Tag part, AnnotationKind kind, const Vec3& origin,
                               const std::vector<std::string>& lines);
/// True for a note or a label of the kind above.
bool ANN_is_text_annotation(Tag object);
/// The user text, a line each. Raises for anything but a note or a label.
std::vector<std::string> ANN_TEXT_ask_text(Tag annotation);
/// In place of all the lines.
void ANN_TEXT_replace_text(Tag annotation, const std::vector<std::string>& lines);
