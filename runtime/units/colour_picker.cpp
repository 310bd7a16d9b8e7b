#include "runtime/units/colour_picker.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <optional>

#include "runtime/event_loop.h"

namespace rt {
namespace {

constexpr int kColumns = 7;
constexpr int kCell = 18;

const QRgb kPalette[32] = {
    0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x800000, 0xFF0000, 0xFF8080,
    0x804000, 0xFF8000, 0xFFC080, 0x808000, 0xFFFF00, 0xFFFF80, 0x008000,
    0x00FF00, 0x80FF80, 0x008080, 0x00FFFF, 0x80FFFF, 0x000080, 0x0000FF,
    0x0088FF, 0x77BEFF, 0x80A080, 0x800080, 0xFF00FF, 0xFF80FF, 0x400080,
    0x8000FF, 0xC080FF, 0xFFA8FF, 0xECECEC,
};

}  // namespace

class ColourPicker::Swatch : public QAbstractButton {
 public:
  Swatch(const QColor& colour, QWidget* parent) : QAbstractButton(parent), colour_(colour) {}
  const QColor& colour_;

  // The swatch's top left corner on the screen. For a popup that a press opens it is taken from
  // the press, which the window system reports in screen coordinates: just after a window
  // manager has placed a new window, the toolkit may hold the window's place from before, for good.
  QPoint ScreenOrigin() const { return pressed_origin_.value_or(mapToGlobal(QPoint(0, 0))); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    pressed_origin_ = event->globalPosition().toPoint() - event->position().toPoint();
    QAbstractButton::mousePressEvent(event);  // raises pressed, which opens the popup
    pressed_origin_.reset();
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    const int arrow = 12;
    const QRect swatch = rect().adjusted(4, 4, -arrow - 6, -4);
    painter.fillRect(swatch, colour_);
    painter.setPen(Qt::black);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    const int cx = width() - arrow / 2 - 5, cy = height() / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(cx - 4, cy - 2), QPoint(cx + 4, cy - 2), QPoint(cx, cy + 3)}));
  }

 private:
  std::optional<QPoint> pressed_origin_;
};

// The popup: a grid of colour cells with one highlighted, and the dialog button under it.
class ColourPicker::Popup : public QWidget {
 public:
  Popup(ColourPicker& picker, QWidget* owner) : QWidget(owner, Qt::Popup), picker_(picker) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    auto* more = new QPushButton(QStringLiteral("其它颜色..."), this);
    more->setFocusPolicy(Qt::NoFocus);
    QObject::connect(more, &QPushButton::clicked, [this] { picker_.OpenDialog(); });
    const int rows = (32 + kColumns - 1) / kColumns;
    setFixedSize(kColumns * kCell + 8, rows * kCell + 8 + more->sizeHint().height() + 4);
    more->setGeometry(4, rows * kCell + 8, width() - 8, more->sizeHint().height());
  }
  int highlighted_ = 0;

  QRect Cell(int index) const { return QRect(4 + (index % kColumns) * kCell, 4 + (index / kColumns) * kCell, kCell, kCell); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int i = 0; i < 32; ++i) {
      const QRect cell = Cell(i);
      painter.fillRect(cell.adjusted(2, 2, -2, -2), QColor(kPalette[i]));
      painter.setPen(i == highlighted_ ? Qt::black : QColor(0xA0, 0xA0, 0xA0));
      painter.drawRect(cell.adjusted(i == highlighted_ ? 0 : 2, i == highlighted_ ? 0 : 2, -1 - (i == highlighted_ ? 0 : 2), -1 - (i == highlighted_ ? 0 : 2)));
    }
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const int at = CellAt(event->position().toPoint());
    if (at >= 0 && at != highlighted_) { highlighted_ = at; update(); }
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const int at = CellAt(event->position().toPoint());
    if (at >= 0) picker_.Choose(QColor(kPalette[at]));
  }
  void keyPressEvent(QKeyEvent* event) override {
    switch (event->key()) {
      case Qt::Key_Escape: close(); return;
      case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space: picker_.Choose(QColor(kPalette[highlighted_])); return;
      case Qt::Key_Left: Move(-1); return;
      case Qt::Key_Right: Move(1); return;
      case Qt::Key_Up: Move(-kColumns); return;
      case Qt::Key_Down: Move(kColumns); return;
      default: QWidget::keyPressEvent(event);
    }
  }
  void closeEvent(QCloseEvent* event) override {
    picker_.popup_ = nullptr;
    QWidget::closeEvent(event);
  }

 private:
  int CellAt(const QPoint& point) const {
    for (int i = 0; i < 32; ++i) if (Cell(i).contains(point)) return i;
    return -1;
  }
  void Move(int by) {
    const int next = highlighted_ + by;
    if (next >= 0 && next < 32) { highlighted_ = next; update(); }
  }
  ColourPicker& picker_;
};

ColourPicker::ColourPicker(const UnitTemplate& spec, Window& window, QWidget* parent)
    : Unit(spec, window), swatch_(new Swatch(chosen_, parent)), chosen_(Qt::black) {
  swatch_->setFocusPolicy(spec.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  QObject::connect(swatch_, &QAbstractButton::pressed, this, [this] { OpenPopup(); });
}

ColourPicker::~ColourPicker() {
  if (popup_) popup_->close();
}

QWidget* ColourPicker::widget() { return swatch_; }

QWidget* ColourPicker::popup() const { return popup_; }

void ColourPicker::OpenPopup() {
  if (popup_) return;
  popup_ = new Popup(*this, swatch_);
  const QPoint origin = swatch_->ScreenOrigin();
  QPoint at = origin + QPoint(0, swatch_->height());
  const QRect screen = (swatch_->screen() ? swatch_->screen() : QGuiApplication::primaryScreen())->geometry();
  at.setX(std::clamp(at.x(), screen.left(), screen.right() - popup_->width()));
  if (at.y() + popup_->height() > screen.bottom()) at.setY(origin.y() - popup_->height());
  popup_->move(at);
  popup_->show();
  popup_->setFocus();
}

void ColourPicker::Choose(const QColor& colour) {
  if (popup_) popup_->close();
  chosen_ = colour;
  swatch_->update();
  Fire(spec().on_click);
}

void ColourPicker::OpenDialog() {
  if (popup_) popup_->close();
  QPointer<QColorDialog> dialog = new QColorDialog(chosen_, swatch_->window());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::ApplicationModal);
  QObject::connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& colour) { Choose(colour); });
  dialog->open();
}

Value ColourPicker::Get(Property property) {
  if (property == ChosenColour) return ToColorRef(chosen_);
  return Unit::Get(property);
}

void ColourPicker::Set(Property property, const Value& value) {
  if (property != ChosenColour) return Unit::Set(property, value);
  chosen_ = FromColorRef(AsNumber(value));
  swatch_->update();
}

}  // namespace rt
