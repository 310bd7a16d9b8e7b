#include "runtime/units/tree_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "runtime/event_loop.h"
#include "runtime/pictures/picture.h"

namespace rt {
namespace {

constexpr int kIconWidth = 16;
constexpr int kIconHeight = 15;
// The menu is a narrow column (95 pixels) of texts up to four levels deep: a small step per
// level, slim margins and a slim scroll bar leave room for the texts themselves.
constexpr int kIndentation = 6;
constexpr int kRowHeight = 18;
constexpr int kScrollBarWidth = 7;

// Slim margins around an item's icon and text, and a slim scroll bar.
class CompactStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_FocusFrameHMargin) return 0;
    if (metric == PM_ScrollBarExtent) return kScrollBarWidth;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Rows of one height, and the measure of whether a text fits.
class ItemLook : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
  }
  // Whether the item's text is wider than the room the style gives it in the option's rectangle.
  bool IsCut(QStyleOptionViewItem option, const QModelIndex& index) const {
    initStyleOption(&option, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1);
    return option.fontMetrics.horizontalAdvance(option.text) + margins > text.width();
  }
};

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

  // Whether an item's text is cut to "…" in a column as wide as the viewport, shown or not.
  bool IsCut(QTreeWidgetItem* item) const {
    int level = 0;
    for (const QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) ++level;
    const int left = level * indentation();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = QRect(left, 0, viewport()->width() - left, kRowHeight);
    return static_cast<const ItemLook*>(itemDelegate())->IsCut(option, indexFromItem(item));
  }

 protected:
  // The one column is as wide as the viewport: a text that does not fit there ends in "…" and
  // shows whole as the item's tooltip.
  void updateGeometries() override {
    QTreeWidget::updateGeometries();
    if (header()->sectionSize(0) == viewport()->width()) return;
    header()->resizeSection(0, viewport()->width());
    for (QTreeWidgetItemIterator it(this); *it; ++it) (*it)->setToolTip(0, IsCut(*it) ? (*it)->text(0) : QString());
  }
  // A small triangle in the level step left of an item that has children: pointing right while
  // they are hidden, down while they show.
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override {
    if (!model()->hasChildren(index) || rect.width() < indentation()) return;
    const QPoint centre(rect.right() - indentation() / 2, rect.center().y());
    const QPolygon arrow = isExpanded(index)
        ? QPolygon({centre + QPoint(-3, -1), centre + QPoint(3, -1), centre + QPoint(0, 2)})
        : QPolygon({centre + QPoint(-1, -3), centre + QPoint(-1, 3), centre + QPoint(2, 0)});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x40, 0x40, 0x40));
    painter->drawPolygon(arrow);
    painter->restore();
  }

  void mousePressEvent(QMouseEvent* event) override {
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::mousePressEvent(event);
    if (before && event->button() == Qt::LeftButton && itemAt(event->position().toPoint()) == before) clicked_again();
  }
};

TreeBox::TreeBox(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), tree_(new View(parent)) {
  tree_->setHeaderHidden(true);
  auto* style = new CompactStyle;
  style->setParent(tree_);
  tree_->setStyle(style);
  tree_->verticalScrollBar()->setStyle(style);
  tree_->setItemDelegate(new ItemLook(tree_));
  // The root is always open, so it needs no level step of its own.
  tree_->setRootIsDecorated(false);
  tree_->setIndentation(kIndentation);
  // The tree never scrolls sideways: a text that does not fit ends in "…" and shows whole as
  // its tooltip.
  tree_->setTextElideMode(Qt::ElideRight);
  tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tree_->header()->setStretchLastSection(false);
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
  QObject::connect(tree_, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
    if (!item->parent()) item->setExpanded(true);
  });

  const auto raise = [this] { Fire(this->spec().on_click); };
  QObject::connect(tree_, &QTreeWidget::currentItemChanged, this, [raise](QTreeWidgetItem* now, QTreeWidgetItem*) {
    if (now) raise();
  });
  tree_->clicked_again = raise;
}

QWidget* TreeBox::widget() { return tree_; }

bool TreeBox::IsCut(int index) const {
  QTreeWidgetItem* item = Item(index);
  return item && tree_->IsCut(item);
}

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
