// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsLogReader.h"

#include "RecordLines.h"
#include "TextReader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
#include <cmath>
#include <string>

namespace {

constexpr qsizetype LinesInRecord = 4;
// More digits than an int holds are no count the trainer wrote.
constexpr qsizetype MaxWholeDigits = 9;

bool IsDigits(QStringView text)
{
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<int> Whole(QStringView text)
{
    if (!IsDigits(text) || text.size() > MaxWholeDigits)
        return std::nullopt;
    return std::accumulate(text.begin(), text.end(), 0, [](int value, QChar digit) { return value * 10 + (digit.unicode() - u'0'); });
}

// Digits, with a fractional part after a comma or a period. A trainer that cuts the seconds at a
// comma only finds none under a period separator and appends ",0" to the whole text: "1.5,0" is
// 1.5 (and "4,0" is 4 either way).
std::optional<double> Decimal(QStringView text)
{
    if (text.endsWith(u",0") && text.contains(u'.'))
        text.chop(2);
    const qsizetype separator = std::ranges::find_if(text, [](QChar c) { return c == u',' || c == u'.'; }) - text.begin();
    const bool fraction = separator < text.size();
    if (!IsDigits(text.first(separator)) || (fraction && !IsDigits(text.sliced(separator + 1))))
        return std::nullopt;
    // from_chars reads the C locale's period, whatever the user's settings.
    std::string number;
    number.reserve(text.size());
    for (const QChar c : text)
        number += c == u',' ? '.' : char(c.unicode());
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<double> SecondsPerCharacter(QStringView line)
{
    const auto numbers = RecordLines::Split(line, RecordLines::Speed);
    return numbers ? Decimal(numbers->front()) : std::nullopt;
}

std::optional<int> Errors(QStringView line)
{
    const auto numbers = RecordLines::Split(line, RecordLines::Count);
    return numbers && Whole(numbers->front()) ? Whole(numbers->back()) : std::nullopt;
}

// The grade of an accepted exercise, none for one not accepted; no verdict at all for another line.
std::optional<std::optional<int>> Verdict(QStringView line)
{
    if (line == RecordLines::NotAccepted)
        return std::optional<int>();
    const auto numbers = RecordLines::Split(line, RecordLines::Grade);
    const std::optional<int> grade = numbers ? Whole(numbers->front()) : std::nullopt;
    return grade ? std::optional<std::optional<int>>(grade) : std::nullopt;
}

// Whether a line can stand at each place of a record. The first is any text: a record whose date
// cannot be read still counts.
using LineCheck = bool (*)(QStringView);
const std::array<LineCheck, LinesInRecord> LineFits{
    [](QStringView line) { return !line.isEmpty(); },
    [](QStringView line) { return SecondsPerCharacter(line).has_value(); },
    [](QStringView line) { return Errors(line).has_value(); },
    [](QStringView line) { return Verdict(line).has_value(); },
};

}  // namespace

ResultsLogReader::ResultsLogReader(const QLocale& locale) : stamps_(locale) {}

QList<ResultsRecord> ResultsLogReader::read(QByteArrayView bytes)
{
    QList<ResultsRecord> records;
    if (ended_)
        return records;
    const qsizetype endOfFile = bytes.indexOf(TextReader::EndOfFile);
    if (endOfFile >= 0) {
        bytes = bytes.first(endOfFile);
        ended_ = true;
    }
    // Only the new bytes are searched for a line end, so a long line costs no more than its length.
    const qsizetype lastLineEnd = bytes.lastIndexOf('\n');
    partialLine_.append(bytes);
    // At the end of the file its last line has ended too.
    const qsizetype complete = ended_ ? partialLine_.size()
        : lastLineEnd < 0             ? 0
                                      : partialLine_.size() - bytes.size() + lastLineEnd + 1;
    TextReader lines(partialLine_.first(complete));
    partialLine_.remove(0, complete);
    while (!lines.atEnd())
        take(lines.readLine(), records);
    return records;
}

void ResultsLogReader::take(QString line, QList<ResultsRecord>& records)
{
    pending_.append(std::move(line));
    // The lines before this one begin a record; what no longer does is dropped from the front.
    if (!LineFits[pending_.size() - 1](pending_.back())) {
        do
            dropFirstLine();
        while (!pending_.isEmpty() && !beginsRecord());
    }
    if (pending_.size() < LinesInRecord)
        return;
    records.append(record());
    pending_.clear();
    skipping_ = false;
}

bool ResultsLogReader::beginsRecord() const
{
    for (qsizetype i = 0; i < pending_.size(); ++i) {
        if (!LineFits[i](pending_[i]))
            return false;
    }
    return true;
}

// Empty lines part records and are no damage.
void ResultsLogReader::dropFirstLine()
{
    if (!pending_.front().isEmpty() && !skipping_) {
        skipping_ = true;
        ++unreadRuns_;
    }
    pending_.removeFirst();
}

ResultsRecord ResultsLogReader::record()
{
    ResultsRecord record;
    record.time = stamps_.read(pending_[0]);
    if (!record.time)
        record.unreadStamp = pending_[0];
    record.secondsPerCharacter = *SecondsPerCharacter(pending_[1]);
    record.errors = *Errors(pending_[2]);
    record.grade = *Verdict(pending_[3]);
    return record;
}
