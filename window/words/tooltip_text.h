// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace velmoth {

// A box's whole text as its tooltip, shown as typed; a very long text, its beginning.
QString tooltip_for(const QString& text);

}  // namespace velmoth
