// How an item dialog, a selection step or a block command ended.
#pragma once

// A button that ends the loop answers its item index; see response_of().
enum class Response {
  kGraphicsClick = -1,
  kOk = -2,
  kCancel = -3,
  kBack = -4,  // or the window was closed
  kApply = -5,
  kYes = kOk,
  kNo = kCancel,

  kPointConstructor = 888,  // asked for on a point toolbar
  kVectorDialog = 999,      // asked for on the manipulator
};

constexpr Response response_of(int item) { return Response{item}; }
