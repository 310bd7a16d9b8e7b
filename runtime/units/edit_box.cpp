#include "runtime/units/edit_box.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QValidator>

#include <algorithm>

#include "runtime/event_loop.h"
#include "runtime/units/look.h"

namespace rt {
namespace {

Qt::Alignment ToQtAlignment(Align align) {
  switch (align) {
    case Align::Left: return Qt::AlignLeft;
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
  }
  return Qt::AlignLeft;
}

void StyleBox(QWidget* box, const UnitTemplate& spec) {
  box->setFont(ToQFont(spec.font));
  QPalette palette = box->palette();
  const QColor back = ToQColor(spec.back.value_or(Rgb{0xFFFFFF}));
  const QColor text = ToQColor(spec.text_colour);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, back);
    palette.setColor(group, QPalette::Text, text);
  }
  // Without the focus the selection is not shown.
  palette.setColor(QPalette::Inactive, QPalette::Highlight, back);
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText, text);
  box->setPalette(palette);
  box->setFocusPolicy(spec.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
}

// Where text wraps, an indent mark is shown as non-breaking blanks as wide as a Chinese
// character: an ideographic blank is white space that a line break swallows, and a paragraph that
// begins at a line's start would lose its indent.
QString IndentMarkOf(const QFont& font) {
  const QFontMetricsF metrics(font);
  const double blank = metrics.horizontalAdvance(QChar(0xA0));
  const int count = blank > 0 ? std::max(1, qRound(metrics.horizontalAdvance(QChar(0x3000)) / blank)) : 1;
  return QString(count, QChar(0xA0));
}

// A length limit in characters, not in UTF-16 units: a character outside the Basic Multilingual
// Plane counts one and is never cut in half. Like the line edit's own limit, what is typed or
// pasted beyond the limit is dropped, and what was there stays.
class CharacterLimit : public QValidator {
 public:
  CharacterLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
  State validate(QString& input, int& pos) const override {
    int excess = static_cast<int>(input.toUcs4().size()) - limit_;
    while (excess > 0 && pos > 0) {
      const int width = pos >= 2 && input.at(pos - 1).isLowSurrogate() && input.at(pos - 2).isHighSurrogate() ? 2 : 1;
      input.remove(pos - width, width);
      pos -= width;
      --excess;
    }
    return excess > 0 ? Invalid : Acceptable;
  }

 private:
  int limit_;
};

}  // namespace

EditBox::EditBox(const UnitTemplate& spec, Window& window, QWidget* parent) : Unit(spec, window) {
  QWidget* box = nullptr;
  if (spec.multi_line) {
    lines_ = new QPlainTextEdit(parent);
    lines_->setReadOnly(spec.read_only);
    lines_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (spec.read_only) lines_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box = lines_;
  } else {
    line_ = new QLineEdit(parent);
    line_->setAlignment(ToQtAlignment(spec.align) | Qt::AlignVCenter);
    line_->setReadOnly(spec.read_only);
    if (spec.max_length > 0) line_->setValidator(new CharacterLimit(spec.max_length, line_));
    line_->setContextMenuPolicy(Qt::NoContextMenu);
    box = line_;
  }
  StyleBox(box, spec);
  if (lines_) indent_mark_ = IndentMarkOf(lines_->font());
  box->installEventFilter(this);
  Show(spec.caption);
}

QWidget* EditBox::widget() { return line_ ? static_cast<QWidget*>(line_) : lines_; }

QString EditBox::ShownText() const {
  if (line_) return line_->text();
  // The raw text keeps the no-break blanks that stand for indent marks; the plain text would
  // have turned them into ordinary blanks.
  QString text = lines_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text;
}

void EditBox::Show(const Text& content) {
  content_ = content;
  shown_ = indent_mark_.isEmpty() ? ToDisplayString(content) : ToDisplayString(content, indent_mark_);
  if (line_) {
    line_->setText(shown_);
  } else {
    lines_->setPlainText(shown_);
    lines_->verticalScrollBar()->setValue(0);
  }
  shown_ = ShownText();
}

Value EditBox::Get(Property property) {
  switch (property) {
    case Content:
      if (ShownText() != shown_) {
        shown_ = ShownText();
        QString typed = shown_;
        if (!indent_mark_.isEmpty()) typed.replace(indent_mark_, QChar(0xE771));
        content_ = Utf8ToGbk(typed.toStdString());
      }
      return content_;
    case SelectionLength: {
      if (line_) return std::int64_t{line_->selectedText().size()};
      return std::int64_t{lines_->textCursor().selectedText().size()};
    }
    default: return Unit::Get(property);
  }
}

void EditBox::Set(Property property, const Value& value) {
  switch (property) {
    case Content: return Show(AsText(value));
    case SelectionLength: {
      const auto length = AsNumber(value);
      if (line_) {
        if (length < 0) line_->selectAll();
        else line_->setSelection(line_->cursorPosition(), static_cast<int>(length));
      } else if (length < 0) {
        lines_->selectAll();
      }
      return;
    }
    default: Unit::Set(property, value);
  }
}

bool EditBox::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress && spec().on_key_down) {
    auto* key = static_cast<QKeyEvent*>(event);
    Fire(spec().on_key_down, VirtualKeyCode(key->key()), ModifierState(key->modifiers()));
    if (IsEnding()) return true;
  }
  return false;
}

int VirtualKeyCode(int qt_key) {
  if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) || (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)) return qt_key;
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return 112 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return 186;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Slash: case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash: case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return 222;
    default: return 0;
  }
}

int ModifierState(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ControlModifier ? 1 : 0) | (modifiers & Qt::ShiftModifier ? 2 : 0) |
         (modifiers & Qt::AltModifier ? 4 : 0);
}

}  // namespace rt
