// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/box_look.h"

#include <QPalette>
#include <QTextDocument>
#include <QWidget>

namespace velmoth {
namespace {

// A tooltip shows at most this many characters of a text, then an ellipsis.
constexpr qsizetype tooltip_length = 200;

}  // namespace

void follow_read_only_look(QWidget& box) {
    // Only the base colour is set; every other role still comes from the window.
    QPalette base_only;
    base_only.setResolveMask(0);
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor window = box.palette().color(group, QPalette::Window);
        changed = changed || box.palette().color(group, QPalette::Base) != window;
        base_only.setColor(group, QPalette::Base, window);
    }
    if (changed)
        box.setPalette(base_only);
}

QString tooltip_for(const QString& text) {
    QString tip = text.left(tooltip_length);
    if (tip.size() < text.size())
        tip += QStringLiteral("…");
    // A tooltip that looks like markup is drawn as markup; a typed "<b>" must show as typed.
    if (Qt::mightBeRichText(tip))
        tip = Qt::convertFromPlainText(tip, Qt::WhiteSpaceNoWrap);
    return tip;
}

}  // namespace velmoth
