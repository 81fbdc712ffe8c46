// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>

#include <clocale>
#include <cstdlib>

#include "offscreen_test_main.h"
#include "window/controls/value_box.h"
#include "window/resources/game_font.h"

namespace {

// Every kanji and kana of the captions; 値, 定, 最, 撃, 勝, 御 and 逃 are among those whose
// Chinese and Korean forms differ from the Japanese ones.
const QString cjk_captions = QStringLiteral(
    "最大攻撃力防御力ステータスポイント数値指定で戦う逃げる勝ち負け相手プレーヤー万");
const QString latin_captions = QStringLiteral("HP ok 100 2005/9/3 by Velmoth ver1.00");

QList<QGlyphRun> glyph_runs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

}  // namespace

// Run once per locale (LC_ALL), as fontconfig and HarfBuzz read it at start: the captions must
// look the same under each.
class FontTest : public QObject {
    Q_OBJECT

  private slots:
    // Without the locale the C library stays in "C", and the run would prove nothing.
    void initTestCase() {
        const QByteArray wanted = qgetenv("LC_ALL");
        const char* const ctype = std::setlocale(LC_CTYPE, nullptr);
        if (wanted != ctype) {
            QFAIL(qPrintable(QStringLiteral("the locale %1 is missing (LC_CTYPE is %2, LOCPATH=%3)")
                                 .arg(wanted, ctype, qgetenv("LOCPATH"))));
        }
    }

    void kanji_and_kana_take_the_japanese_forms() {
        qInfo(
            "LC_ALL=%s, general font %s", qgetenv("LC_ALL").constData(),
            qPrintable(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family()));
        const QString japanese = velmoth::japanese_family();
        QVERIFY(!japanese.isEmpty());
        QFont reference_font(japanese);
        reference_font.setPixelSize(12);
        // A font set without Noto Sans CJK JP is told the one family in it that is Japanese:
        // the others may cover kana as well, with Chinese kanji forms. The family may come by
        // its name in the locale's language, so the faces are compared, by their head tables
        // (a face's checksum and dates).
        if (const QString expected = qEnvironmentVariable("VELMOTH_TEST_JAPANESE_FAMILY");
            !expected.isEmpty()) {
            const QByteArray face = QRawFont::fromFont(reference_font).fontTable("head");
            QVERIFY(!face.isEmpty());
            QCOMPARE(face, QRawFont::fromFont(QFont(expected)).fontTable("head"));
        }
        const QList<quint32> expected =
            QRawFont::fromFont(reference_font).glyphIndexesForString(cjk_captions);

        QList<quint32> drawn;
        for (const QGlyphRun& run : glyph_runs(cjk_captions, QApplication::font())) {
            QCOMPARE(run.rawFont().familyName(), QRawFont::fromFont(reference_font).familyName());
            drawn += run.glyphIndexes();
        }
        QCOMPARE(drawn, expected);
        QVERIFY(!expected.contains(0));
    }

    void latin_text_has_all_its_glyphs_in_one_family() {
        const QList<QGlyphRun> runs = glyph_runs(latin_captions, QApplication::font());
        QCOMPARE(runs.size(), 1);
        QVERIFY(!runs.first().glyphIndexes().contains(0));
        QCOMPARE(runs.first().rawFont().familyName(),
                 QRawFont::fromFont(QFont(QApplication::font().families().first())).familyName());
    }

    // As many rows free above the digits' ink as below, to a pixel, in a box of the layout's
    // height: a family whose line runs tall for kanji would push the digits down.
    void digits_sit_in_the_middle_of_their_box() {
        QWidget window;
        window.setFont(velmoth::game_font());
        velmoth::ValueBox box(&window);
        box.setGeometry(0, 0, 105, 18);
        box.setReadOnly(true);
        box.setText(QStringLiteral("1234567890"));
        QStyleOptionFrame option;
        option.initFrom(&box);
        option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
        const QRect inside =
            box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
        const QImage picture = box.grab().toImage();
        const QColor text = box.palette().color(QPalette::Text);
        int top = -1;
        int bottom = -1;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                // Ink: nearer the text colour than the background.
                if (std::abs(picture.pixelColor(x, y).lightness() - text.lightness()) < 100) {
                    top = top < 0 ? y : top;
                    bottom = y;
                }
            }
        }
        QVERIFY(top >= 0);
        const int above = top - inside.top();
        const int below = inside.bottom() - bottom;
        QVERIFY2(
            std::abs(above - below) <= 1,
            qPrintable(QStringLiteral("%1 px above the digits, %2 below").arg(above).arg(below)));
    }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<FontTest>(argc, argv);
}

#include "game_font_test.moc"
