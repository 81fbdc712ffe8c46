// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMap>
#include <QString>

#include "rules/fields.h"

// Field name -> text; for a start, the fields that differ from a new game.
using FieldTexts = QMap<QString, QString>;

inline velmoth::GameFields game_with(const FieldTexts& texts) {
    velmoth::GameFields fields;
    for (auto [name, text] : texts.asKeyValueRange())
        fields.set_text(velmoth::field_named(name.toStdString()).value(), text.toStdString());
    return fields;
}
