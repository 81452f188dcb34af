// Builds the text of an information listing. Each call appends to `text`, which then goes to the
// listing window whole.
#pragma once

#include <string>
#include <string_view>

#include "host/routing/application_view.h"
#include "host/routing/characteristic_map.h"

enum class Translate : bool { kNo, kYes };

// The title between two rules, on lines of their own.
void ROUTE_add_info_header(std::string& text, std::string_view title);
void ROUTE_add_info_string(std::string& text, std::string_view string, Translate translate);
void ROUTE_add_info_double(std::string& text, double value);
void ROUTE_add_info_newline(std::string& text);
// A rule of `count` characters, with no line break after it.
void ROUTE_add_info_delimiter(std::string& text, char character = '-', int count = 80);

// Whole lines: one for each characteristic, or the description of a view or of a discipline.
void ROUTE_AddCharxInfo(std::string& text, const CharxMap& charx);
void ROUTE_add_app_view_info(std::string& text, const AppView* view);
void ROUTE_add_discipline_info(std::string& text, const AppView* view, int discipline);
