// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>
#include <utility>

#include "window/controls/composition.h"
#include "window/controls/text_fit.h"
#include "window/speech/text_box_accessible.h"

namespace velmoth {

// A text box that shows one value field whole where it can, as text_fit.h computes: a text
// wider than the box is drawn condensed until it fits, down to half width. A text that does
// not fit even so shows its beginning, with "…" at the right edge while its end is out of view
// (and at the left edge while its beginning is), so that no cut number reads as a smaller one;
// a number in exponent form keeps its exponent in sight after the mark. A condensed or cut
// text is the tooltip too, whole (or, for a very long one, its beginning). A read-only box has
// the window's background, so that the one box a player types into stands out, and takes no
// text from an input method. In the box that takes typing, an input method's composition is
// drawn underlined and is measured with the text when the text is condensed or cut.
class ValueBox : public QLineEdit, public ReadableTextBox {
    Q_OBJECT

  public:
    explicit ValueBox(QWidget* parent);

    // The text as drawn: the box's text with an open composition at the cursor.
    QString drawn_text() const;
    bool is_composing() const { return composition_.is_open(); }

    // Shows text from its beginning; the cursor, and so the view, would stay at its end.
    void show_text(const QString& text);

    // The room the box draws its text in, in pixels of width.
    int text_room() const;
    // Whether a cut mark is drawn at the end, or at the start: the text does not fit and that
    // end of it is out of view, as the box was last drawn.
    bool cut_at_end() const;
    bool cut_at_start() const;
    // What a cut draws at the end, over the text: "…", followed by the exponent of a number in
    // exponent form where the box leaves room for it beside the mantissa's first characters.
    QString end_mark() const;

    // Read-only, false; the cursor's rectangle as Qt 6.4's ibus input context needs it
    // (ibus_cursor.h); otherwise as QLineEdit answers.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // What a screen reader reads and moves through, in QLineEdit's terms.
    QString text() const override { return QLineEdit::text(); }
    bool is_read_only() const override { return isReadOnly(); }
    int cursor_position() const override { return cursorPosition(); }
    void set_cursor_position(int position) override;
    int selection_start() const override;
    int selection_end() const override;
    void set_selection(int anchor, int position) override {
        setSelection(anchor, position - anchor);
    }
    bool selection_is_from_focus() const override { return selection_from_focus_; }
    QRect character_rect(int offset) const override;
    // QLineEdit's own is not const, though it changes nothing.
    int position_at(QPoint point) const override {
        return const_cast<ValueBox*>(this)->cursorPositionAt(point);
    }
    // QLineEdit scrolls to keep its cursor in view.
    void scroll_to(int position) override { setCursorPosition(position); }

  protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void refit();
    // The width of a text in the box's font at a stretch.
    TextWidth width_in_font() const;
    // Draws with `stretch` from now on, changing the font only if that changes the drawing. A
    // box condenses in its font, not with a painter's scale as a caption does: QLineEdit places
    // its cursor and selection, and answers an input method, by the font it draws in.
    void use_stretch(int stretch);
    CutEnds cut_ends_in_view() const;
    void draw_cut_mark(Qt::Edge edge);
    // end_mark() and the font it is drawn in: the box's, condensed where the exponent needs it.
    std::pair<QString, QFont> end_mark_and_font() const;
    void draw_composition_underlines();
    QRect text_area() const;
    int cursor_x() const;
    // The drawn cursor's offset in drawn_text().
    int drawn_cursor() const;
    // character_rect() for an offset in drawn_text().
    QRect drawn_character_rect(int drawn_offset) const;

    Fit fit_ = Fit::whole;
    bool selection_from_focus_ = false;
    Composition composition_;
};

}  // namespace velmoth
