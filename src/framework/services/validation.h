// Operation validation: the test with which nearly every button's availability begins.
// Each function answers whether the operation may run, and a refusal has told the user why.
#pragma once

#include <cstdint>

#include "framework/services/button_callback.h"

/// The check bits of the routing model's operation validator.
enum class CheckMask : std::uint64_t {
  kQualify = 2,
  kDefault = 6,
  kRootOnly = 7,
  kSubset = 8,
  kDefaultAndSubset = 14,
};

bool UI_ROUTE_validate_operation(const KXS::UString& title, CheckMask mask);
bool UI_ROUTE_validate_button_operation(const Button& button, CheckMask mask);
bool UI_ROUTE_validate_button(const Button& button);

/// Refuses while the work part holds bundle stocks that the electrical design system owns.
bool UI_ROUTE_check_quorex_bundle_stocks(const KXS::UString& title);

/// For the commands that also work in a subset: its mask in 5HX routing, else the default.
bool validate_button_in_any_model(const Button& button);
