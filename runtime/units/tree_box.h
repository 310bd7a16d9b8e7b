#pragma once
#include <QObject>
#include <vector>

#include "runtime/units/unit.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace rt {

// A tree of fixed items given in tree order with their depths and icons. CurrentItem is the index
// of the selected item in tree order (-1 while none is selected). ItemSelected is raised when the
// selection changes, by mouse or keyboard, and when the selected item is clicked again. A text
// too wide for the tree ends in "…" and shows whole as the item's tooltip.
class TreeBox : public QObject, public Unit {
 public:
  TreeBox(const UnitTemplate& spec, Window& window, QWidget* parent);
  QWidget* widget() override;
  Value Get(Property property) override;
  void Set(Property property, const Value& value) override;
  bool TakesFocus() const override { return true; }

  // The item of an index in tree order, for input in tests.
  QTreeWidgetItem* Item(int index) const;
  // Whether the item's text is cut to "…" where the tree shows it now.
  bool IsCut(int index) const;

 private:
  class View;
  View* tree_;
  std::vector<QTreeWidgetItem*> items_;
};

}  // namespace rt
