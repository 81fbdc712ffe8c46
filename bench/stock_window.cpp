// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "bench/stock_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <limits>

#include "rules/fields.h"
#include "window/game_window/layout_table.h"
#include "window/words/qt_text.h"

namespace velmoth {
namespace {

int pixels(int twips) {
    return twips / twips_per_pixel;
}

}  // namespace

StockWindow::StockWindow() {
    setWindowTitle(QStringLiteral("Velmoth"));
    setFixedSize(pixels(client_width), pixels(client_height));
    const GameFields fields;
    for (const ControlRow& row : layout_table) {
        QWidget* control = nullptr;
        switch (row.kind) {
            case ControlKind::text_box: {
                const Field field = field_named(row.name).value();
                auto* box = new QLineEdit(QString::fromStdString(fields.text(field)), this);
                box->setReadOnly((row.flags & read_only) != 0);
                // As the game's boxes: a paste reaches the box whole.
                box->setMaxLength(std::numeric_limits<int>::max());
                if ((row.flags & hidden) != 0)
                    box->hide();
                if (field == Field::battle_s)
                    level_box_ = box;
                control = box;
                break;
            }
            case ControlKind::label:
                control = new QLabel(to_qstring(row.caption), this);
                break;
            case ControlKind::button:
                control = new QPushButton(to_qstring(row.caption), this);
                break;
        }
        control->setObjectName(to_qstring(row.name));
        control->setGeometry(pixels(row.left), pixels(row.top), pixels(row.width),
                             pixels(row.height));
    }
}

void StockWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const LineRow& line : line_table)
        painter.drawLine(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2));
}

}  // namespace velmoth
