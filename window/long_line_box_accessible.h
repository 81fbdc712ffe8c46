// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

namespace velmoth {

// Lets screen readers read and move through a LongLineBox as through a read-only QLineEdit;
// installing it again does nothing.
void install_long_line_box_accessibility();

}  // namespace velmoth
