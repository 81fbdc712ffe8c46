// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/game_icon.h"

namespace velmoth {

QIcon game_icon() {
    QIcon built_in;
    for (const int size : {48, 128, 256})
        built_in.addFile(QStringLiteral(":/icons/io.github.velmoth-%1.png").arg(size));
    return QIcon::fromTheme(QStringLiteral("io.github.velmoth"), built_in);
}

}  // namespace velmoth
