// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The code page of the program's text files on disk: Windows-1251, the ANSI code page of the
// Russian regional settings the program is written for.
namespace AnsiText {
QString Decode(QByteArrayView bytes);
// A character that Windows-1251 cannot hold becomes '?', one per UTF-16 unit, as a Windows
// program writing an ANSI file does.
QByteArray Encode(QStringView text);
}  // namespace AnsiText
