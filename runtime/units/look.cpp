#include "runtime/units/look.h"

#include <QPainter>
#include <QString>
#include <QStringList>

#include "runtime/fonts.h"
#include "runtime/units/unit.h"

namespace rt {
namespace {

const QColor kShadow(0x80, 0x80, 0x80);
const QColor kDarkShadow(0x40, 0x40, 0x40);
const QColor kLight(0xD4, 0xD0, 0xC8);
const QColor kHighlight(0xFF, 0xFF, 0xFF);

// A line a little wider than its label is drawn narrower, down to this stretch, so that it shows
// whole: the stand-in faces' Latin is wider than the platform's (the splash's maker credit). A
// line far wider is meant to run under the units beside it (the title bar's) and is cut as it is.
constexpr int kNarrowestStretch = 60;

void CondenseToFit(QPainter& painter, const QString& line, int width) {
  const int advance = painter.fontMetrics().horizontalAdvance(line);
  if (advance <= width) return;
  const int stretch = width * 100 / advance;
  if (stretch < kNarrowestStretch) return;
  QFont condensed = painter.font();
  condensed.setStretch(stretch);
  painter.setFont(condensed);
}

// One pixel wide frame: top and left in one colour, bottom and right in the other.
void Frame(QPainter& painter, const QRect& r, const QColor& top_left, const QColor& bottom_right) {
  painter.setPen(top_left);
  painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
  painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
  painter.setPen(bottom_right);
  painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

}  // namespace

int EdgeWidth(Edge edge) {
  switch (edge) {
    case Edge::None: return 0;
    case Edge::Single:
    case Edge::ThinSunken: return 1;
    case Edge::Sunken:
    case Edge::Raised: return 2;
  }
  return 0;
}

void DrawEdge(QPainter& painter, const QRect& rect, Edge edge) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  switch (edge) {
    case Edge::None: break;
    case Edge::Single:
      painter.setPen(Qt::black);
      painter.drawRect(rect.adjusted(0, 0, -1, -1));
      break;
    case Edge::ThinSunken: Frame(painter, rect, kShadow, kHighlight); break;
    case Edge::Sunken:
      Frame(painter, rect, kShadow, kHighlight);
      Frame(painter, rect.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
      break;
    case Edge::Raised:
      Frame(painter, rect, kLight, kDarkShadow);
      Frame(painter, rect.adjusted(1, 1, -1, -1), kHighlight, kShadow);
      break;
  }
  painter.restore();
}

QFont ToQFont(const Font& font) {
  QFont qfont;
  if (!font.family.empty()) qfont.setFamily(ToQString(font.family));
  qfont.setPixelSize(font.pixels);
  SetRendering(qfont, ToQString(font.family), font.pixels);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

void DrawText(QPainter& painter, const QRect& rect, const QString& text, const TextLook& look) {
  int flags = look.vertically_centred ? Qt::AlignVCenter : Qt::AlignTop;
  switch (look.align) {
    case Align::Left: flags |= Qt::AlignLeft; break;
    case Align::Centre: flags |= Qt::AlignHCenter; break;
    case Align::Right: flags |= Qt::AlignRight; break;
  }
  if (look.lines_centred) {
    // One centred line per line break, a line to each font height (the font's own line
    // spacing may be taller), so that a label made for N lines shows all N.
    const int line_height = painter.font().pixelSize() > 0 ? painter.font().pixelSize() : painter.fontMetrics().height();
    const QStringList lines = text.split(QLatin1Char('\n'));
    painter.setPen(look.colour);
    for (int i = 0; i < lines.size(); ++i) {
      painter.drawText(QRect(rect.left(), rect.top() + i * line_height, rect.width(), line_height),
                       Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, lines[i]);
    }
    return;
  }
  if (look.word_wrap) flags |= Qt::TextWordWrap;
  QString shown = text;
  if (!look.word_wrap) {
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    CondenseToFit(painter, shown, rect.width());
  }
  switch (look.effect) {
    case TextEffect::None: break;
    case TextEffect::Raised:
      painter.setPen(Qt::white);
      painter.drawText(rect, flags, shown);
      painter.setPen(look.colour);
      painter.drawText(rect.translated(1, 1), flags, shown);
      return;
    case TextEffect::Shadow:
      painter.setPen(Qt::black);
      painter.drawText(rect.translated(2, 2), flags, shown);
      break;
  }
  painter.setPen(look.colour);
  painter.drawText(rect, flags, shown);
}

}  // namespace rt
