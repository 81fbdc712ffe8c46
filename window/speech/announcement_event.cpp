// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QAccessible>
#include <QString>
#include <QWidget>

#include "window/speech/announcement.h"

namespace velmoth {

void announce(QWidget* source, const QString& text) {
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}

}  // namespace velmoth
