// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include "window/game_font.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <clocale>
#include <string>

namespace velmoth {
namespace {

const QString preferred_japanese = QStringLiteral("Noto Sans CJK JP");

// What fontconfig matches for Japanese sans-serif text, whatever the locale; empty when the
// match does not cover Japanese.
QString fontconfig_japanese_sans() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=ja"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString family;
    FcChar8* name = nullptr;
    FcLangSet* languages = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
        FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch &&
        FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual) {
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    if (match != nullptr)
        FcPatternDestroy(match);
    return family;
}

bool covers_cjk(const QString& family) {
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    for (const auto cjk : {QFontDatabase::Japanese, QFontDatabase::SimplifiedChinese,
                           QFontDatabase::TraditionalChinese, QFontDatabase::Korean}) {
        if (systems.contains(cjk))
            return true;
    }
    return false;
}

}  // namespace

void keep_japanese_glyph_forms() {
    // Looked up in the HarfBuzz that Qt has loaded rather than linked: one call does not warrant
    // HarfBuzz's headers and the dozen development packages they bring. A Qt that carries its
    // own copy exports none, and nothing here can reach it.
    using Language = const struct hb_language_impl_t*;
    const auto hb_language_get_default =
        reinterpret_cast<Language (*)()>(dlsym(RTLD_DEFAULT, "hb_language_get_default"));
    if (hb_language_get_default == nullptr)
        return;
    const std::string ctype = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    hb_language_get_default();
    std::setlocale(LC_CTYPE, ctype.c_str());
}

QString japanese_family() {
    if (QFontDatabase::families().contains(preferred_japanese))
        return preferred_japanese;
    return fontconfig_japanese_sans();
}

QFont game_font() {
    // The general font often names an alias such as "Sans Serif"; a family list needs the
    // real family behind it, or the next family would take over Latin text too.
    const QString sans = QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    const QString japanese = japanese_family();
    QStringList families;
    // Under a Chinese or Korean locale the general font is itself a CJK family; first in
    // the list it would draw kanji in its own forms, so it goes after the Japanese one, and
    // Latin text comes from the Japanese family instead.
    if (!covers_cjk(sans))
        families << sans;
    if (!japanese.isEmpty())
        families << japanese;
    if (covers_cjk(sans) && sans != japanese)
        families << sans;
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(12);
    return font;
}

}  // namespace velmoth
