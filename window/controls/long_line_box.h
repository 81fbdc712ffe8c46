// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QClipboard>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWidget>
#include <optional>

#include "window/speech/text_box_accessible.h"

class QStyleOptionFrame;

namespace velmoth {

// A read-only single-line text box for a text of any length, drawn as a read-only QLineEdit.
// It lays out only the stretch of text in view, so that taking a new text costs the same at
// 100 characters as at 100,000; the whole text stays in it to move through, select, copy and
// read aloud. Positions are UTF-16 offsets into the text, as in QLineEdit.
//
// What it pays off for: `main` grows by 16 characters at every "逃げる". A QLineEdit lays out
// its whole line on each new text, 4 ms at 10,000 characters (625 flee clicks) and 41 ms at
// 100,000 (6,250); this box takes 0.1 to 0.3 ms at any length.
//
// It lays out left to right only, whatever the layout direction, and scrolls as that: a
// right-to-left run would be ordered and scrolled by the stretch in view, not by the whole
// line. That serves the title line `main`, which only ever holds the title and the refusals,
// Latin and Japanese text.
class LongLineBox : public QWidget, public ReadableTextBox {
    Q_OBJECT
    // The names QLineEdit gives these, so that code reading boxes by property reads both.
    Q_PROPERTY(QString text READ text WRITE show_text)
    Q_PROPERTY(int cursorPosition READ cursor_position WRITE set_cursor_position)
    Q_PROPERTY(QString selectedText READ selected_text)
    Q_PROPERTY(bool readOnly READ is_read_only CONSTANT)
    Q_PROPERTY(Qt::Alignment alignment READ alignment CONSTANT)

  public:
    explicit LongLineBox(QWidget* parent = nullptr);

    QString text() const override { return text_; }
    // Shows the beginning of `text`, nothing selected.
    void show_text(const QString& text);

    int cursor_position() const override { return cursor_; }
    void set_cursor_position(int position) override;  // and selects nothing
    // Selects from `anchor` to `position`, the cursor at `position`; 0 <= both <= length.
    void set_selection(int anchor, int position) override;
    int selection_start() const override { return std::min(anchor_, cursor_); }
    int selection_end() const override { return std::max(anchor_, cursor_); }
    // A screen reader is told of every selection here, the one Tab makes too.
    bool selection_is_from_focus() const override { return false; }
    QString selected_text() const;

    bool is_read_only() const override { return true; }
    Qt::Alignment alignment() const { return Qt::AlignLeft | Qt::AlignTop; }

    // Scrolls the least that brings `position` into view.
    void scroll_to(int position) override;
    // Where the character at `position` is drawn in the box, or an empty rectangle when it is
    // out of view.
    QRect character_rect(int position) const override;
    // The position nearest to `point` in the box; one past the view's edge when beyond it.
    int position_at(QPoint point) const override;

    // Where a key sends the cursor; key_table in the source says which key does what.
    enum class CursorMove;

    // The cursor's rectangle, for tools that follow it; the rest as any widget.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    int length() const { return static_cast<int>(text_.size()); }
    int boundary_from(int position, QTextBoundaryFinder::BoundaryType type, bool forward) const;
    int next_word(int position) const;
    int previous_word(int position) const;
    int position_after(CursorMove move) const;

    bool is_third_click(const QMouseEvent& press) const;

    void move_cursor(int position, bool keep_anchor);
    void select_all() { set_selection(0, length()); }
    void copy_to(QClipboard::Mode mode) const;

    void init_style_option(QStyleOptionFrame* option) const;
    QRect line_rect() const;
    void lay_out(QTextLayout& layout, int start, int end) const;
    const QTextLayout& view() const;
    void drop_view();

    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    int first_ = 0;

    struct DoubleClick {
        quint64 timestamp;
        QPoint point;
    };
    std::optional<DoubleClick> double_click_;  // the last, which a press soon after makes triple

    // The laid-out stretch from first_ to view_end_, at least as wide as the box unless the
    // text ends first; built when first needed.
    mutable QTextLayout view_;
    mutable int view_end_ = -1;
};

}  // namespace velmoth
