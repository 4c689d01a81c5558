// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the key logs of the end-to-end tests with the trainer's own line composer:
//   make_key_log KEY_LOG slow-keys SLOW_KEYS: 400 Russian exercises over the ten days before now,
//     every key graded, the keys given the slowest (the slowest first, as the keys' names: жэъхю);
//   make_key_log KEY_LOG course LEVEL EXERCISES: that many exercises of the Russian course at the
//     level over the three days before now, none of its keys mastered.
#include "CourseOrder.h"
#include "SyntheticKeyLog.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>

namespace {

std::optional<SyntheticKeyLog> LogAsked(int argc, char* argv[], const QDateTime& now)
{
    if (argc == 4 && std::strcmp(argv[2], "slow-keys") == 0)
        return SyntheticKeyLog::RussianWithSlowKeys(QString::fromLocal8Bit(argv[3]).toStdU16String(), now.addDays(-10),
                                                    now.addSecs(-3600), 400);
    if (argc != 5 || std::strcmp(argv[2], "course") != 0)
        return std::nullopt;
    bool levelRead = false;
    bool exercisesRead = false;
    const int level = QString::fromLocal8Bit(argv[3]).toInt(&levelRead);
    const int exercises = QString::fromLocal8Bit(argv[4]).toInt(&exercisesRead);
    const int keys = int(CourseOrder::Keys(Layout::Russian).size());
    if (!levelRead || !exercisesRead || level < CourseOrder::FirstOpen || level > keys || exercises < 1)
        return std::nullopt;
    return SyntheticKeyLog::RussianCourse(level, now.addDays(-3), now.addSecs(-3600), exercises);
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::optional<SyntheticKeyLog> log = LogAsked(argc, argv, QDateTime::currentDateTime());
    if (!log) {
        std::fputs("usage: make_key_log KEY_LOG slow-keys SLOW_KEYS | make_key_log KEY_LOG course LEVEL EXERCISES\n",
                   stderr);
        return 2;
    }
    try {
        log->appendTo(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_key_log: %s\n", error.what());
        return 1;
    }
    return 0;
}
