// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

#include "layout_row.h"
#include "offscreen_test_main.h"
#include "window/controls/caption.h"

namespace {

// Where a picture differs from its background: the last column and the rows its ink reaches,
// and how much ink each column holds, each pixel weighed by how far it is from the background.
struct Ink {
    int right = -1, top = -1, bottom = -1;
    QList<qreal> columns;
};

Ink ink_of(const QImage& picture, const QColor& background) {
    Ink ink;
    ink.columns.fill(0, picture.width());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int away = std::abs(qGray(picture.pixel(x, y)) - qGray(background.rgb()));
            if (away == 0)
                continue;
            ink.right = std::max(ink.right, x);
            ink.top = ink.top < 0 ? y : ink.top;
            ink.bottom = y;
            ink.columns[x] += away;
        }
    }
    return ink;
}

// The columns of ink as they would be drawn `scale` times as wide, `width` of them: each takes
// the mean of the stretch of columns it covers, parts of columns by the part covered.
QList<qreal> scaled_columns(const QList<qreal>& columns, qreal scale, int width) {
    QList<qreal> scaled(width, 0);
    for (int x = 0; x < width; ++x) {
        const qreal begin = x / scale;
        const qreal end = (x + 1) / scale;
        for (int source = static_cast<int>(begin); source < end && source < columns.size();
             ++source) {
            const qreal covered = std::min<qreal>(end, source + 1) - std::max<qreal>(begin, source);
            scaled[x] += columns[source] * covered * scale;
        }
    }
    return scaled;
}

qreal distance(const QList<qreal>& a, const QList<qreal>& b) {
    qreal sum = 0;
    for (qsizetype x = 0; x < std::min(a.size(), b.size()); ++x)
        sum += std::abs(a[x] - b[x]);
    return sum;
}

// The caption of the label `name`, at the size the window gives it.
std::unique_ptr<velmoth::Caption> caption_of(std::string_view name) {
    const velmoth::ControlRow& row = layout_row(name);
    auto caption = std::make_unique<velmoth::Caption>(
        QString::fromUtf8(row.caption.data(), static_cast<qsizetype>(row.caption.size())), nullptr);
    caption->resize(size_in_window(row));
    return caption;
}

}  // namespace

class CaptionTest : public QObject {
    Q_OBJECT

  private slots:
    // A caption that fits is drawn as a plain label draws it; one that overruns its label is
    // drawn condensed to the label's width, down to half: not clipped, not narrower than it
    // must, on the same rows as in full.
    void captions_are_drawn_whole_within_their_labels_data() {
        QTest::addColumn<QString>("label");
        for (const velmoth::ControlRow& row : velmoth::layout_table) {
            if (row.kind == velmoth::ControlKind::label)
                QTest::newRow(row.name.data()) << QString::fromUtf8(row.name.data());
        }
    }
    void captions_are_drawn_whole_within_their_labels() {
        QFETCH(QString, label);
        const auto caption = caption_of(label.toStdString());
        const qreal natural = QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
        const int room = caption->contentsRect().width();
        // The caption in full, in a plain label wide enough for it.
        QLabel full(caption->text());
        full.setFont(caption->font());
        full.setPalette(caption->palette());
        full.resize(std::max(caption->width(), qCeil(natural) + 4), caption->height());
        const QImage whole = full.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = caption->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (natural <= room) {
            QCOMPARE(drawn, whole.copy(caption->rect()));
            return;
        }
        const qreal scale = std::max(0.5, room / natural);
        QVERIFY2(room / natural >= 0.5, "the caption does not fit even at half width");
        const Ink in_full = ink_of(whole, caption->palette().color(QPalette::Window));
        const Ink condensed = ink_of(drawn, caption->palette().color(QPalette::Window));
        QVERIFY2(
            condensed.right >= room - 3,
            qPrintable(QStringLiteral("ink ends at %1 in %2 px").arg(condensed.right).arg(room)));
        // Clipped, the characters would stand where they stand in full; condensed, each is
        // moved toward the start by the scale and drawn that much narrower.
        const qreal off_condensed =
            distance(condensed.columns, scaled_columns(in_full.columns, scale, room));
        const qreal off_clipped = distance(condensed.columns, in_full.columns.first(room));
        QVERIFY2(off_condensed < off_clipped / 2,
                 qPrintable(QStringLiteral("the ink differs by %1 from the caption condensed, by "
                                           "%2 from the caption clipped")
                                .arg(off_condensed)
                                .arg(off_clipped)));
        QCOMPARE(condensed.top, in_full.top);
        QCOMPARE(condensed.bottom, in_full.bottom);
    }

    // "by Velmoth" is wider than its label in any 12-pixel font this game is drawn in, so the
    // condensed drawing above is always tried.
    void a_caption_is_condensed() { QVERIFY(caption_of("Label7")->horizontal_scale() < 1); }
};

int main(int argc, char* argv[]) {
    return run_offscreen_test<CaptionTest>(argc, argv);
}

#include "caption_test.moc"
