// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "rules/fields.h"

namespace velmoth {

// What a rule was doing when it failed; the window words its report from this.
enum class FailedStep {
    reading_number,    // the field's text is not a number, or beyond the double range
    reading_integer,   // the field's value is beyond the 32-bit range of combat integers
    writing_number,    // the result to write into the field is beyond the double range
    striking,          // a strike's damage is beyond 32 bits; the field is the striker's attack
    fight_never_ends,  // neither side can ever fall; no one field is at fault
};

// Every failure a rule can raise; a rule never catches these, its caller reports them. Only
// its two kinds below are thrown: it cannot be built itself.
class RuleError : public std::runtime_error {
  public:
    // field is empty for a text that belongs to no field, and for fight_never_ends.
    RuleError(const std::string& message, FailedStep step, std::optional<Field> field)
        : std::runtime_error(message), step_(step), field_(field) {}

    ~RuleError() override = 0;

    FailedStep step() const noexcept { return step_; }
    std::optional<Field> field() const noexcept { return field_; }

  private:
    FailedStep step_;
    std::optional<Field> field_;
};

inline RuleError::~RuleError() = default;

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
