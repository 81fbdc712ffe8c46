// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QList>

#include <clocale>
#include <string>

#include "window/resources/game_font.h"
#include "window/resources/system_fonts.h"

namespace velmoth {
namespace {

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
    // own copy exports none, and nothing here can reach it. Checked against Qt 6.4.2 (Debian
    // 12) and 6.8.2 (Debian 13), whose QtGui both load the system's libharfbuzz.so.0; should the
    // lookup find nothing, the font test's zh_CN and ko_KR runs fail (their kanji take the
    // Chinese and Korean forms).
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

namespace system_fonts {

// What fontconfig matches for Japanese sans-serif text, whatever the locale; empty when the
// match does not cover Japanese.
QString japanese_sans() {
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

// The first family fontconfig offers for English sans-serif text that covers English and no CJK
// language. fontconfig ranks the locale's language too, so that under zh_CN a Chinese family
// comes first; the first one without CJK is the same under every locale. Empty when none.
QString latin_sans() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=en"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    QString family;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && family.isEmpty(); ++i) {
        FcChar8* name = nullptr;
        FcLangSet* languages = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) == FcResultMatch &&
            FcPatternGetLangSet(fonts->fonts[i], FC_LANG, 0, &languages) == FcResultMatch &&
            FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("en")) == FcLangEqual) {
            const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(name));
            if (!covers_cjk(candidate))
                family = candidate;
        }
    }
    if (fonts != nullptr)
        FcFontSetDestroy(fonts);
    return family;
}

}  // namespace system_fonts
}  // namespace velmoth
