// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommittedAssets.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Loads the asset files that tests use and checks their form on the way, with failures reported in
// the calling test, so a malformed file shows up by its path or by the offending line.
QStringList AssetLines(const QString& path)
{
    QFile file(QStringLiteral(PALTSEBEG_ASSETS "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains('\r')) << path.toStdString();
    EXPECT_TRUE(bytes.endsWith('\n')) << path.toStdString();
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    // The bytes end with a line feed, so the split leaves an empty piece after the last line.
    lines.removeLast();
    return lines;
}

OffensiveWords CommittedOffensiveWords()
{
    const QStringList lines = AssetLines(QStringLiteral("words/offensive.txt"));
    EXPECT_FALSE(lines.isEmpty());
    for (const QString& line : lines) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\^?([a-z]+|[а-яё]+)\\$?$")).match(line).hasMatch())
            << line.toStdString();
    }
    return OffensiveWords::Load(QStringLiteral(PALTSEBEG_ASSETS "/words/offensive.txt"));
}
