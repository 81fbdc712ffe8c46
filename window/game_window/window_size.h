// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace velmoth {

// Gives `window` the one size of its layout. On X11 the size is fixed, and window managers
// offer no maximize for it. A Wayland compositor must be obeyed: a maximized window that keeps
// another size is a protocol error that ends the connection, and Qt draws a maximize button on
// every window there. So on Wayland the layout's size is only the smallest the window takes.
// Call it before the window is shown; needs a QGuiApplication.
void hold_layout_size(QWidget& window, QSize layout);

// Where the layout's top left corner goes in a window of `window` size: centred, and at the
// corner in a window no larger than the layout.
QPoint layout_origin(QSize window, QSize layout);

}  // namespace velmoth
