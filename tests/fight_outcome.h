// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "rules/rules.h"

namespace velmoth {

// What a fight leaves behind: every field, and the error it raised ("" when none).
struct Outcome {
    GameFields fields;
    std::string error;
};

inline Outcome outcome_of(void (*rule)(GameFields&), GameFields fields) {
    try {
        rule(fields);
        return {fields, ""};
    } catch (const TypeMismatch& error) {
        return {fields, std::string("TypeMismatch: ") + error.what()};
    } catch (const Overflow& error) {
        return {fields, std::string("Overflow: ") + error.what()};
    }
}

}  // namespace velmoth
