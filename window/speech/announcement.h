// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

namespace velmoth {

// Has a screen reader say `text` now, as coming from `source` (the control a player just
// used); does nothing while no screen reader listens.
void announce(QWidget* source, const QString& text);

}  // namespace velmoth
