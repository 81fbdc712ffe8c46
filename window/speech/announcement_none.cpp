// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QString>
#include <QWidget>

#include "window/speech/announcement.h"

namespace velmoth {

// Qt before 6.8 has no announcement, and on Windows no bus of the screen reader's to send one
// on: a screen reader hears the new values through the focus and value events Qt sends itself.
void announce(QWidget*, const QString&) {}

}  // namespace velmoth
