#include "runtime/units/tree_box.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

#include "runtime/event_loop.h"
#include "runtime/pictures/picture.h"

namespace rt {
namespace {

constexpr int kIconWidth = 16;
constexpr int kIconHeight = 15;

std::vector<QIcon> IconsOf(const Text& strip_name) {
  std::vector<QIcon> icons;
  if (strip_name.empty()) return icons;
  const DecodedPicture strip = DecodedPicture::Decode(Media(strip_name));
  for (const QImage& tile : SliceStrip(strip.Frame(0), QSize(kIconWidth, kIconHeight))) {
    icons.emplace_back(QPixmap::fromImage(tile));
  }
  return icons;
}

}  // namespace

class TreeBox::View : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  std::function<void()> clicked_again;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::mousePressEvent(event);
    if (before && event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) == before) clicked_again();
  }
};

TreeBox::TreeBox(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), tree_(new View(parent)) {
  tree_->setHeaderHidden(true);
  tree_->setIndentation(10);
  // A narrow tree shows its texts whole and scrolls sideways, rather than cutting them to "…".
  tree_->setTextElideMode(Qt::ElideNone);
  tree_->header()->setStretchLastSection(false);
  tree_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  tree_->setIconSize(QSize(kIconWidth, kIconHeight));
  tree_->setFocusPolicy(spec.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  QPalette palette = tree_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  tree_->setPalette(palette);

  const std::vector<QIcon> icons = IconsOf(spec.icons);
  std::vector<QTreeWidgetItem*> parents;  // the latest item of each depth
  for (const TreeItem& item : spec.items) {
    const int depth = std::max(1, item.depth);
    parents.resize(depth - 1);
    QTreeWidgetItem* node = parents.empty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(parents.back());
    node->setText(0, ToDisplayString(item.text));
    if (item.icon >= 0 && item.icon < static_cast<int>(icons.size())) node->setIcon(0, icons[item.icon]);
    parents.push_back(node);
    items_.push_back(node);
  }
  tree_->expandToDepth(1);
  tree_->setCurrentItem(nullptr);

  const auto raise = [this] { Fire(this->spec().on_click); };
  QObject::connect(tree_, &QTreeWidget::currentItemChanged, this, [raise](QTreeWidgetItem* now, QTreeWidgetItem*) {
    if (now) raise();
  });
  tree_->clicked_again = raise;
}

QWidget* TreeBox::widget() { return tree_; }

QTreeWidgetItem* TreeBox::Item(int index) const {
  return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index] : nullptr;
}

Value TreeBox::Get(Property property) {
  if (property != CurrentItem) return Unit::Get(property);
  const auto found = std::find(items_.begin(), items_.end(), tree_->currentItem());
  return std::int64_t{found == items_.end() ? -1 : found - items_.begin()};
}

void TreeBox::Set(Property property, const Value& value) {
  if (property != CurrentItem) return Unit::Set(property, value);
  tree_->setCurrentItem(Item(static_cast<int>(AsNumber(value))));
}

}  // namespace rt
