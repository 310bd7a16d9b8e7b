#include "runtime/fonts.h"

#include <QApplication>

namespace rt {
namespace {

const QString kSong = QStringLiteral("宋体");
const QString kNewSong = QStringLiteral("新宋体");
constexpr int kLargestSongBitmap = 16;

}  // namespace

void InstallFontSubstitutes() {
  const QString song = QStringLiteral("AR PL UMing CN");
  const QString kai = QStringLiteral("AR PL UKai CN");
  const QString display = QStringLiteral("WenQuanYi Zen Hei");
  const QString serif = QStringLiteral("DejaVu Serif");
  QFont::insertSubstitutions(kSong, {song, display});
  QFont::insertSubstitutions(kNewSong, {song, display});
  QFont::insertSubstitutions(QStringLiteral("文鼎习字体"), {kai, song});
  QFont::insertSubstitutions(QStringLiteral("文鼎霹雳体"), {display});
  QFont::insertSubstitutions(QStringLiteral("文鼎ＰＯＰ－４"), {display});
  QFont::insertSubstitutions(QStringLiteral("Georgia"), {serif});
  // The default interface font stands in for the platform's 12 px default face, whose Latin
  // letters, digits and blank are half a Chinese character wide: the layouts leave room for digits
  // by blanks ("测试时间：      分钟") and so need those metrics. Of the faces with them, this one
  // reads clearly at 12 px and centres its full-width colon, which stands between two numbers in
  // the test clock.
  QFont interface_font;
  interface_font.setFamilies({QStringLiteral("WenQuanYi Zen Hei Mono"), display});
  interface_font.setPixelSize(12);
  QApplication::setFont(interface_font);
}

void SetRendering(QFont& font, const QString& family, int pixels) {
  if ((family == kSong || family == kNewSong) && pixels > 0 && pixels <= kLargestSongBitmap) {
    font.setStyleStrategy(QFont::NoAntialias);
  }
}

}  // namespace rt
