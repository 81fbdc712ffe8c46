// SPDX-FileCopyrightText: 2026 Velmoth developers
// SPDX-License-Identifier: MIT

// Run at build time: decodes the icon's PNGs and writes them out as C++ arrays of pixels for
// built_in_icon_pixels(), so that the game shows its icon without decoding an image. Decoding
// one makes Qt load every image-format plugin installed, whatever the format.
// Usage: write_icon_pixels OUTPUT.cpp PNG...
#include <QFile>
#include <QImage>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp PNG...\n", argv[0]);
        return 2;
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "write_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Written by write_icon_pixels at build time from the icon's PNGs.\n"
           "#include \"window/icon_pixels.h\"\n\n"
           "#include <array>\n\n"
           "namespace velmoth {\n"
           "namespace {\n\n";
    QStringList rows;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        if (image.isNull() || image.width() != image.height()) {
            std::fprintf(stderr, "write_icon_pixels: %s is no square picture\n", argv[i]);
            return 1;
        }
        const int size = image.width();
        out << "// " << path.section(QLatin1Char('/'), -1) << "\n";
        out << "const std::uint32_t pixels_" << size << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out << (x % 8 == 0 ? "\n    " : " ") << "0x"
                    << QString::number(line[x], 16).rightJustified(8, QLatin1Char('0')) << ",";
        }
        out << "\n};\n\n";
        rows << QStringLiteral("{%1, pixels_%1}").arg(size);
    }
    out << "const std::array<IconPixels, " << rows.size() << "> icons{{" << rows.join(", ")
        << "}};\n\n"
           "}  // namespace\n\n"
           "std::span<const IconPixels> built_in_icon_pixels() {\n"
           "    return icons;\n"
           "}\n\n"
           "}  // namespace velmoth\n";
    out.flush();
    if (output.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "write_icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
