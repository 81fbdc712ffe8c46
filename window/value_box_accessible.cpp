// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/value_box_accessible.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "window/value_box.h"

namespace velmoth {
namespace {

// What QAccessibleLineEdit tells of a QLineEdit, but for three things a screen reader reads
// wrong there: Qt gives each character an empty run of text attributes, and a reader that
// joins those runs ends the text one character early; the tooltip is the description, and
// would be read after the value it repeats; the selection Tab makes is read before the box
// is, and then again with it.
class ValueBoxAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
  public:
    explicit ValueBoxAccessible(ValueBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->text();
        if (kind == QAccessible::Description)
            return box()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value && !box()->isReadOnly())
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int selection_index, int* start_offset, int* end_offset) const override {
        *start_offset = *end_offset = 0;
        if (selection_index == 0 && selectionCount() == 1) {
            *start_offset = box()->selectionStart();
            *end_offset = box()->selectionEnd();
        }
    }
    int selectionCount() const override {
        return box()->hasSelectedText() && !box()->selection_is_from_focus() ? 1 : 0;
    }
    void addSelection(int start_offset, int end_offset) override {
        setSelection(0, start_offset, end_offset);
    }
    void removeSelection(int selection_index) override {
        if (selection_index == 0)
            box()->deselect();
    }
    void setSelection(int selection_index, int start_offset, int end_offset) override {
        if (selection_index != 0)
            return;
        const int start = clamped(start_offset);
        box()->setSelection(start, clamped(end_offset) - start);
    }

    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(clamped(position)); }

    QString text(int start_offset, int end_offset) const override {
        if (start_offset > end_offset)
            return {};
        return box()->text().mid(start_offset, end_offset - start_offset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }

    QRect characterRect(int offset) const override {
        const QRect drawn = box()->character_rect(offset);
        return drawn.isEmpty() ? drawn : drawn.translated(box()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inside = box()->mapFromGlobal(point);
        return box()->rect().contains(inside) ? box()->cursorPositionAt(inside) : -1;
    }
    void scrollToSubstring(int start_index, int end_index) override {
        box()->setCursorPosition(clamped(end_index));
        box()->setCursorPosition(clamped(start_index));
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
        if (box()->isReadOnly())
            return;
        const int start = clamped(start_offset);
        const int end = std::max(start, clamped(end_offset));
        box()->setText(box()->text().replace(start, end - start, text));
        box()->setCursorPosition(start + static_cast<int>(text.size()));
    }

  private:
    ValueBox* box() const { return static_cast<ValueBox*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* accessible_for(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(ValueBox::staticMetaObject.className()))
        return new ValueBoxAccessible(static_cast<ValueBox*>(object));
    return nullptr;
}

}  // namespace

void install_value_box_accessibility() {
    static const bool installed = (QAccessible::installFactory(accessible_for), true);
    Q_UNUSED(installed);
}

}  // namespace velmoth
