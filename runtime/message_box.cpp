#include "runtime/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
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

}  // namespace

void ShowMessageBox(std::string_view text, int flags, std::string_view caption) {
  if (IsEnding()) return;
  QPointer<QMessageBox> box = new QMessageBox(IconOf(flags), QString(), ToDisplayString(text), QMessageBox::Ok);
  // A window title holds one line: a caption's line breaks become blanks.
  box->setWindowTitle(ToDisplayString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
  box->setWindowModality(Qt::ApplicationModal);
  bool closed = false;
  QObject::connect(box, &QMessageBox::finished, box, [&closed] { closed = true; });
  // The box takes the focus away; it goes back where it was once the box has closed.
  const QPointer<QWidget> active = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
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
