#pragma once
// The one place that knows every unit kind: makes the unit of a template's kind.
#include <memory>

#include "runtime/window_template.h"

class QWidget;

namespace rt {

class Unit;
class Window;

// The unit of the template's kind, for `window`; its widget, if it has one, is a child of `parent`.
std::unique_ptr<Unit> MakeUnit(const UnitTemplate& spec, Window& window, QWidget* parent);

}  // namespace rt
