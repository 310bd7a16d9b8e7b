#include "runtime/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <vector>

#include "runtime/event_loop.h"
#include "runtime/program.h"
#include "runtime/units/unit.h"

namespace rt {
namespace {

std::vector<OpenBox>& OpenBoxes() {
  static std::vector<OpenBox> boxes;
  return boxes;
}

QMessageBox::Icon IconOf(int flags) {
  switch (flags & 0xF0) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Room that the window manager's title bar takes beside the title (its icon, the close button
// and margins), and a title font larger than the common ones, so that the title fits whole.
constexpr int kTitleBarExtras = 72;
constexpr int kTitlePixels = 14;

// Widens the box, if need be, to the width its title needs.
void FitTitle(QMessageBox& box, const QString& title) {
  QFont font = box.font();
  font.setPixelSize(kTitlePixels);
  font.setBold(true);
  const int width = QFontMetrics(font).horizontalAdvance(title) + kTitleBarExtras;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
}

}  // namespace

void ShowMessageBox(std::string_view text, int flags, std::string_view caption) {
  if (IsEnding()) return;
  // The box takes the focus away; it goes back where it was once the box has closed.
  const QPointer<QWidget> active = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  // The box belongs to the window the child works in (the window manager keeps it over that
  // window) and asks the window manager for a close button only.
  QPointer<QMessageBox> box = new QMessageBox(IconOf(flags), QString(), ToDisplayString(text), QMessageBox::Ok, active,
                                              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                  Qt::WindowCloseButtonHint);
  // A window title holds one line: a caption's line breaks become blanks.
  const QString title = ToDisplayString(caption).replace(QLatin1Char('\n'), QLatin1Char(' '));
  box->setWindowTitle(title);
  FitTitle(*box, title);
  box->setWindowModality(Qt::ApplicationModal);
  bool closed = false;
  QObject::connect(box, &QMessageBox::finished, box, [&closed] { closed = true; });
  OpenBoxes().push_back(OpenBox{Text(text), Text(caption), flags, box});
  box->show();
  RunLoopUntil([&] { return closed || !box; });
  OpenBoxes().pop_back();
  if (box) box->deleteLater();
  if (active) active->activateWindow();
  if (focus) focus->setFocus(Qt::OtherFocusReason);
}

std::optional<OpenBox> CurrentMessageBox() {
  if (OpenBoxes().empty()) return std::nullopt;
  return OpenBoxes().back();
}

}  // namespace rt
