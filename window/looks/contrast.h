// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace velmoth {

// The contrast ratio of two colours as WCAG 2.1 defines it, 1 to 21.
double contrast_ratio(const QColor& one, const QColor& other);

// The colour nearest `from` on the way to `to` that stands `ratio` against `background`, in
// steps of a hundredth; `to` where none does before it.
QColor first_to_stand_out(const QColor& from, const QColor& to, const QColor& background,
                          double ratio);

// Black or white, whichever stands out more against `background`.
QColor extreme_against(const QColor& background);

}  // namespace velmoth
