#include <QApplication>
#include <QFont>


#include "runtime/program_internal.h"

namespace rt {

void InstallFontSubstitutes() {
  const QString song = QStringLiteral("AR PL UMing CN");
  const QString kai = QStringLiteral("AR PL UKai CN");
  const QString display = QStringLiteral("WenQuanYi Zen Hei");
  const QString serif = QStringLiteral("DejaVu Serif");
  QFont::insertSubstitutions(QStringLiteral("宋体"), {song, display});
  QFont::insertSubstitutions(QStringLiteral("新宋体"), {song, display});
  QFont::insertSubstitutions(QStringLiteral("文鼎习字体"), {kai, song});
  QFont::insertSubstitutions(QStringLiteral("文鼎霹雳体"), {display});
  QFont::insertSubstitutions(QStringLiteral("文鼎ＰＯＰ－４"), {display});
  QFont::insertSubstitutions(QStringLiteral("Georgia"), {serif});
  // The default interface font: a clear face that holds every character of the program.
  QFont interface_font(display);
  interface_font.setPixelSize(12);
  QApplication::setFont(interface_font);
}

}  // namespace rt
