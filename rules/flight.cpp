// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "rules/flight.h"

namespace velmoth {

void refuse_flight(GameFields& fields) {
    fields.set_text(Field::main, fields.text(Field::main) + std::string(refusal_text));
}

}  // namespace velmoth
