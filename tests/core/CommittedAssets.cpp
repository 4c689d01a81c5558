// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommittedAssets.h"

#include <QFile>

#include <gtest/gtest.h>

// Reads committed asset files as lines and joins the fragments of the offensive list into one
// regular expression, recording a test failure when the text breaks the expected format.
QStringList AssetLines(const QString& path)
{
    QFile file(QStringLiteral(PALTSEBEG_ASSETS "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains('\r')) << path.toStdString();
    EXPECT_TRUE(bytes.endsWith('\n')) << path.toStdString();
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    // The final newline leaves an empty piece after the split: "a\nb\n" gives "a", "b" and "".
    lines.removeLast();
    return lines;
}

QRegularExpression OffensiveWord()
{
    QStringList fragments;
    for (const QString& line : AssetLines(QStringLiteral("words/offensive.txt"))) {
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\^?([a-z]+|[а-яё]+)\\$?$")).match(line).hasMatch())
            << line.toStdString();
        QString core = line;
        const bool atStart = core.startsWith(u'^');
        const bool atEnd = core.endsWith(u'$');
        // The anchors come off before escaping, which would turn them into literal characters, and
        // are put back afterwards.
        core.remove(u'^').remove(u'$');
        fragments.append((atStart ? QStringLiteral("^") : QString()) + QRegularExpression::escape(core) +
                         (atEnd ? QStringLiteral("$") : QString()));
    }
    EXPECT_FALSE(fragments.isEmpty());
    return QRegularExpression(fragments.join(u'|'));
}
