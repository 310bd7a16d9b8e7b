#pragma once
// Message boxes, modal for the whole program; the box that is open can be read and answered.
#include <optional>

#include "runtime/text.h"

class QMessageBox;

namespace rt {

struct OpenBox {
  Text text;
  Text caption;
  int flags = 0;
  QMessageBox* box = nullptr;
};

// The innermost message box that is open.
std::optional<OpenBox> CurrentMessageBox();

}  // namespace rt
