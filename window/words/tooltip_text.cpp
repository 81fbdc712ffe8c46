// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/words/tooltip_text.h"

#include <QTextDocument>

namespace velmoth {
namespace {

// A tooltip shows at most this many characters of a text, then an ellipsis.
constexpr qsizetype tooltip_length = 200;

}  // namespace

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
