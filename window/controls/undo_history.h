// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

namespace velmoth {

class ValueBox;

// Keeps `box`'s undo history small. QLineEdit keeps 16 bytes of it for every character an edit
// inserts or removes, and gives none back while the history lasts: each paste of 100,000 digits
// kept 3.1 MB for good. So the history is dropped, as setText() drops it, once the edits since
// it was last dropped have touched 100,000 characters; typing levels of a few digits takes
// thousands of levels to get there, and Ctrl+Z undoes it as before. Call it once, as the box is
// built.
void bound_undo_history(ValueBox& box);

}  // namespace velmoth
