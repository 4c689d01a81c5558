// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the key log of the weak-key end-to-end test with the trainer's own line composer: 400
// Russian exercises over the ten days before now, every key graded, the keys given the slowest.
// Usage: make_slow_keys_log KEY_LOG SLOW_KEYS (the slowest first, as the keys' names: жэъхю)
#include "SyntheticKeyLog.h"

#include <cstdio>
#include <exception>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("usage: make_slow_keys_log KEY_LOG SLOW_KEYS\n", stderr);
        return 2;
    }
    const QDateTime now = QDateTime::currentDateTime();
    try {
        SyntheticKeyLog::RussianWithSlowKeys(QString::fromLocal8Bit(argv[2]).toStdU16String(), now.addDays(-10),
                                             now.addSecs(-3600), 400)
            .appendTo(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_slow_keys_log: %s\n", error.what());
        return 1;
    }
    return 0;
}
