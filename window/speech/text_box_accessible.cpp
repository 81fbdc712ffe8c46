// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/speech/text_box_accessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <algorithm>

namespace velmoth {
namespace {

// What QAccessibleLineEdit tells of a QLineEdit, but for three things a screen reader reads
// wrong there: Qt gives each character an empty run of text attributes, and a reader that
// joins those runs ends the text one character early; the tooltip is the description, and
// would be read after the value it repeats; the selection Tab makes is read before the box
// is, and then again with it. Only a QLineEdit that is not read-only takes edits.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    TextBoxAccessible(QWidget* widget, ReadableTextBox* box)
        : QAccessibleWidget(widget, QAccessible::EditableText), box_(box) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && editable())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box_->text();
        if (kind == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && editable())
            editable()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box_->is_read_only();
        state.editable = !box_->is_read_only();
        state.selectableText = true;
        return state;
    }

    void selection(int selection_index, int* start_offset, int* end_offset) const override {
        *start_offset = *end_offset = 0;
        if (selection_index == 0 && selectionCount() == 1) {
            *start_offset = box_->selection_start();
            *end_offset = box_->selection_end();
        }
    }
    int selectionCount() const override {
        return box_->selection_start() != box_->selection_end() && !box_->selection_is_from_focus()
                   ? 1
                   : 0;
    }
    void addSelection(int start_offset, int end_offset) override {
        setSelection(0, start_offset, end_offset);
    }
    void removeSelection(int selection_index) override {
        if (selection_index == 0)
            box_->set_cursor_position(box_->cursor_position());
    }
    void setSelection(int selection_index, int start_offset, int end_offset) override {
        if (selection_index == 0)
            box_->set_selection(clamped(start_offset), clamped(end_offset));
    }

    int cursorPosition() const override { return box_->cursor_position(); }
    void setCursorPosition(int position) override { box_->set_cursor_position(clamped(position)); }

    QString text(int start_offset, int end_offset) const override {
        if (start_offset > end_offset)
            return {};
        return box_->text().mid(start_offset, end_offset - start_offset);
    }
    int characterCount() const override { return static_cast<int>(box_->text().size()); }

    QRect characterRect(int offset) const override {
        const QRect drawn = box_->character_rect(offset);
        return drawn.isEmpty() ? drawn : drawn.translated(widget()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = widget()->mapFromGlobal(point);
        return widget()->rect().contains(inside) ? box_->position_at(inside) : -1;
    }
    void scrollToSubstring(int start_index, int end_index) override {
        box_->scroll_to(clamped(end_index));
        box_->scroll_to(clamped(start_index));
    }
    // A box draws its whole text in one font: one run from its beginning to its end.
    QString attributes(int offset, int* start_offset, int* end_offset) const override {
        *start_offset = 0;
        *end_offset = offset < 0 || offset > characterCount() ? 0 : characterCount();
        return {};
    }

    void deleteText(int start_offset, int end_offset) override {
        replaceText(start_offset, end_offset, {});
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start_offset, int end_offset, const QString& text) override {
        QLineEdit* line_edit = editable();
        if (!line_edit)
            return;
        const int start = clamped(start_offset);
        const int end = std::max(start, clamped(end_offset));
        line_edit->setText(line_edit->text().replace(start, end - start, text));
        line_edit->setCursorPosition(start + static_cast<int>(text.size()));
    }

  private:
    QLineEdit* editable() const {
        auto* line_edit = qobject_cast<QLineEdit*>(widget());
        return line_edit && !line_edit->isReadOnly() ? line_edit : nullptr;
    }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    ReadableTextBox* box_;
};

QAccessibleInterface* accessible_for(const QString&, QObject* object) {
    auto* box = dynamic_cast<ReadableTextBox*>(object);
    return box ? new TextBoxAccessible(static_cast<QWidget*>(object), box) : nullptr;
}

}  // namespace

void install_text_box_accessibility() {
    static const bool installed = (QAccessible::installFactory(accessible_for), true);
    Q_UNUSED(installed);
}

}  // namespace velmoth
