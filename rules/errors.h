// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace velmoth {

// Every failure a rule can raise; a rule never catches these, its caller reports them.
class RuleError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that had to be a number was not one.
class TypeMismatch : public RuleError {
  public:
    using RuleError::RuleError;
};

// A value left the double range, a combat integer left 32 bits, or a fight can never end.
class Overflow : public RuleError {
  public:
    using RuleError::RuleError;
};

}  // namespace velmoth
