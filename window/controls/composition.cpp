// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/controls/composition.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace velmoth {
namespace {

constexpr std::pair<QTextCharFormat::UnderlineStyle, Qt::PenStyle> underline_pens[] = {
    {QTextCharFormat::DashUnderline, Qt::DashLine},
    {QTextCharFormat::DotLine, Qt::DotLine},
    {QTextCharFormat::DashDotLine, Qt::DashDotLine},
    {QTextCharFormat::DashDotDotLine, Qt::DashDotDotLine},
};

// The text format of an attribute that asks for an underline; none for any other.
std::optional<QTextCharFormat> underlining_format(const QInputMethodEvent::Attribute& attribute) {
    if (attribute.type != QInputMethodEvent::TextFormat)
        return std::nullopt;
    const QTextCharFormat format = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
    if (!format.isValid() || format.underlineStyle() == QTextCharFormat::NoUnderline)
        return std::nullopt;
    return format;
}

}  // namespace

Composition composition_of(const QInputMethodEvent& event) {
    Composition composition{
        event.preeditString(), static_cast<int>(event.preeditString().size()), {}};
    for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            composition.cursor = attribute.start;
        if (const auto format = underlining_format(attribute)) {
            composition.underlines.append({attribute.start, attribute.length,
                                           format->underlineStyle(), format->underlineColor()});
        }
    }
    return composition;
}

QList<QInputMethodEvent::Attribute> attributes_without_underlines(const QInputMethodEvent& event) {
    QList<QInputMethodEvent::Attribute> attributes;
    for (QInputMethodEvent::Attribute attribute : event.attributes()) {
        if (auto format = underlining_format(attribute)) {
            format->setUnderlineStyle(QTextCharFormat::NoUnderline);
            attribute.value = *format;
        }
        attributes.append(attribute);
    }
    return attributes;
}

QString drawn_text(const QString& text, int cursor, const Composition& composition) {
    if (!composition.is_open())
        return text;
    return QString(text).insert(cursor, composition.text);
}

Qt::PenStyle underline_pen_style(QTextCharFormat::UnderlineStyle style) {
    const auto drawn_as = std::ranges::find(
        underline_pens, style, &std::pair<QTextCharFormat::UnderlineStyle, Qt::PenStyle>::first);
    return drawn_as != std::end(underline_pens) ? drawn_as->second : Qt::SolidLine;
}

}  // namespace velmoth
