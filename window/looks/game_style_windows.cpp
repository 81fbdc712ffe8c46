// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QString>

#include "window/looks/game_style.h"

namespace velmoth {

void use_game_style() {
    QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace velmoth
