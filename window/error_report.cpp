// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/error_report.h"

namespace velmoth {
namespace {

QString error_kind(const RuleError& error) {
    if (dynamic_cast<const Overflow*>(&error) != nullptr)
        return QStringLiteral("オーバーフローが起きました。\n数値が扱える範囲を超えています。");
    if (dynamic_cast<const TypeMismatch*>(&error) != nullptr)
        return QStringLiteral("型が一致しません。\n数値ではない値があります。");
    return QStringLiteral("エラーが起きました。");
}

}  // namespace

QString error_report_text(const RuleError& error) {
    return error_kind(error) + QStringLiteral("\nここまでの値はそのままで、ゲームは続きます。");
}

}  // namespace velmoth
