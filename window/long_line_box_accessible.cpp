// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/long_line_box_accessible.h"

#include <QAccessibleWidget>

#include "window/long_line_box.h"

namespace velmoth {
namespace {

// What QAccessibleLineEdit tells of a read-only QLineEdit, with the whole text as its value.
class LongLineBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit LongLineBoxAccessible(LongLineBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return box()->text();
        // The tooltip shows the text's beginning, which the value already reads whole.
        if (kind == QAccessible::Description)
            return box()->accessibleDescription();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    void selection(int selection_index, int* start_offset, int* end_offset) const override {
        *start_offset = *end_offset = 0;
        if (selection_index == 0 && selectionCount() == 1) {
            *start_offset = box()->selection_start();
            *end_offset = box()->selection_end();
        }
    }
    int selectionCount() const override {
        return box()->selection_start() != box()->selection_end() ? 1 : 0;
    }
    void addSelection(int start_offset, int end_offset) override {
        setSelection(0, start_offset, end_offset);
    }
    void removeSelection(int selection_index) override {
        if (selection_index == 0)
            box()->set_cursor_position(box()->cursor_position());
    }
    void setSelection(int selection_index, int start_offset, int end_offset) override {
        if (selection_index == 0)
            box()->set_selection(clamped(start_offset), clamped(end_offset));
    }

    int cursorPosition() const override { return box()->cursor_position(); }
    void setCursorPosition(int position) override { box()->set_cursor_position(clamped(position)); }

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
        return box()->rect().contains(inside) ? box()->position_at(inside) : -1;
    }
    void scrollToSubstring(int start_index, int end_index) override {
        box()->scroll_to(clamped(end_index));
        box()->scroll_to(clamped(start_index));
    }
    // One run over the whole text: a reader that joins empty runs ends the text a character early.
    QString attributes(int offset, int* start_offset, int* end_offset) const override {
        *start_offset = 0;
        *end_offset = offset < 0 || offset > characterCount() ? 0 : characterCount();
        return {};
    }

  private:
    LongLineBox* box() const { return static_cast<LongLineBox*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

QAccessibleInterface* accessible_for(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String(LongLineBox::staticMetaObject.className()))
        return new LongLineBoxAccessible(static_cast<LongLineBox*>(object));
    return nullptr;
}

}  // namespace

void install_long_line_box_accessibility() {
    static const bool installed = (QAccessible::installFactory(accessible_for), true);
    Q_UNUSED(installed);
}

}  // namespace velmoth
