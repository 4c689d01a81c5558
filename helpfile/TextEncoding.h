// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>

enum class TextEncoding { Windows1251, Utf8 };

// How a text file the user may have saved either way is read: as UTF-8 if its bytes are valid
// UTF-8 (a byte-order mark included) and hold at least one character beyond ASCII; otherwise as
// Windows-1251, the program's own code page. Russian text in Windows-1251 is practically never
// valid UTF-8, and a text that is ASCII alone reads the same either way.
TextEncoding DetectTextEncoding(QByteArrayView text);
