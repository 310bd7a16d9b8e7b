#pragma once
// Drawing shared by the kinds that paint themselves: edges, fonts and text.
#include <QColor>
#include <QFont>
#include <QRect>

#include "runtime/window_template.h"

class QPainter;
class QString;

namespace rt {

// How many pixels an edge takes on each side.
int EdgeWidth(Edge edge);
// Draws a Windows-like edge along the inside of `rect`.
void DrawEdge(QPainter& painter, const QRect& rect, Edge edge);

// The template's font; an empty family is the default interface font.
QFont ToQFont(const Font& font);

// Draws text in `rect`: aligned as given, vertically centred or from the top, one line, wrapped
// or one line per line break, with the label's text effect.
struct TextLook {
  QColor colour;
  Align align = Align::Left;
  bool vertically_centred = true;
  bool word_wrap = false;
  bool lines_centred = false;
  TextEffect effect = TextEffect::None;
};
void DrawText(QPainter& painter, const QRect& rect, const QString& text, const TextLook& look);

}  // namespace rt
