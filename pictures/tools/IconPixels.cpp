// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the program's icon pictures into C++ source at build time:
//
//   icon_pixels OUTPUT.cpp PICTURE.png...
//
// writes each picture's pixels, premultiplied ARGB32 as a raster pixmap holds them, for
// ProgramIconPictures() (ProgramIconPictures.h), smallest first. Built in that way, the icon
// needs no picture decoded while the program runs.

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void writePixels(QTextStream& out, const QImage& picture)
{
    out << "constexpr quint32 pixels" << picture.width() << "[] = {";
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(picture.constScanLine(y));
        out << "\n   ";
        for (int x = 0; x < picture.width(); ++x)
            out << " 0x" << QString::number(row[x], 16).rightJustified(8, QLatin1Char('0')) << ',';
    }
    out << "\n};\n\n";
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_pixels OUTPUT.cpp PICTURE.png...\n");
        return 2;
    }
    std::vector<QImage> pictures;
    for (int i = 2; i < argc; ++i) {
        const QImage picture(QString::fromLocal8Bit(argv[i]));
        if (picture.isNull() || picture.width() != picture.height()) {
            std::fprintf(stderr, "icon_pixels: %s is no square picture\n", argv[i]);
            return 1;
        }
        pictures.push_back(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    std::ranges::sort(pictures, {}, &QImage::width);

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by icon_pixels from the program's icon pictures at build time.\n"
           "#include \"ProgramIconPictures.h\"\n\n"
           "namespace {\n\n";
    for (const QImage& picture : pictures)
        writePixels(out, picture);
    out << "constexpr IconPicture pictures[] = {\n";
    for (const QImage& picture : pictures)
        out << "    {" << picture.width() << ", pixels" << picture.width() << "},\n";
    out << "};\n\n"
           "}  // namespace\n\n"
           "std::span<const IconPicture> ProgramIconPictures()\n"
           "{\n"
           "    return pictures;\n"
           "}\n";
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError ? 0 : 1;
}
