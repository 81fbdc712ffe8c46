// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

namespace velmoth {

// Lets screen readers read a ValueBox as a QLineEdit, with each value read whole and once;
// installing it again does nothing.
void install_value_box_accessibility();

}  // namespace velmoth
