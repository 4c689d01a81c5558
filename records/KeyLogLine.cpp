// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogLine.h"

#include "KeyLogScanner.h"
#include "KeyMap.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

const QString WeakSuffix = QStringLiteral("+weak");

QString OffsetText(int offsetFromUtc)
{
    const int minutes = std::abs(offsetFromUtc) / 60;
    const QString hoursAndMinutes = QTime(minutes / 60, minutes % 60).toString(QStringLiteral("HH:mm"));
    return (offsetFromUtc < 0 ? QStringLiteral("-") : QStringLiteral("+")) + hoursAndMinutes;
}

// Digits at [from, from + count) as a number; none if any is not an ASCII digit.
std::optional<int> Digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

bool Signs(QStringView text, std::initializer_list<std::pair<qsizetype, char16_t>> signs)
{
    for (const auto& [at, sign] : signs) {
        if (text[at] != sign)
            return false;
    }
    return true;
}

QJsonArray PressArray(const KeyPress& press)
{
    return {QString(QChar(press.shown)), QString(QChar(press.typed)), qint64(press.milliseconds)};
}

std::optional<KeyPress> PressOf(const QJsonValue& value)
{
    const QJsonArray triple = value.toArray();
    if (!value.isArray() || triple.size() != 3 || !triple[2].isDouble())
        return std::nullopt;
    return KeyLogLine::ReadPress(triple[0].toString(), triple[1].toString(), triple[2].toDouble());
}

// The focus keys' names; a member that is no list of texts names none.
QStringList FocusOf(const QJsonValue& value)
{
    QStringList names;
    for (const QJsonValue& name : value.toArray()) {
        if (!name.isString())
            return {};
        names.append(name.toString());
    }
    return names;
}

}  // namespace

QString KeyLogLine::FormatStamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + OffsetText(when.offsetFromUtc());
}

// Exactly the writer's form, or Z for UTC.
std::optional<KeyLogLine::Stamp> KeyLogLine::ReadStamp(QStringView text)
{
    constexpr qsizetype LocalLength = 19;
    const bool utc = text.size() == LocalLength + 1 && text.back() == u'Z';
    if (!utc && text.size() != LocalLength + 6)
        return std::nullopt;
    if (!Signs(text, {{4, u'-'}, {7, u'-'}, {10, u'T'}, {13, u':'}, {16, u':'}}))
        return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    int offset = 0;
    if (!utc) {
        const QChar sign = text[LocalLength];
        const auto offsetHours = Digits(text, 20, 2), offsetMinutes = Digits(text, 23, 2);
        if ((sign != u'+' && sign != u'-') || text[22] != u':' || !offsetHours || !offsetMinutes || *offsetHours > 14
            || *offsetMinutes > 59)
            return std::nullopt;
        offset = (sign == u'-' ? -1 : 1) * (*offsetHours * 3600 + *offsetMinutes * 60);
    }
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime when(date, time, Qt::OffsetFromUTC, offset);
    return Stamp{when.toMSecsSinceEpoch(), offset};
}

QByteArray KeyLogLine::Compose(const KeyLogRecord& record)
{
    QJsonArray keys;
    for (const KeyPress& press : record.keys)
        keys.append(PressArray(press));
    QJsonObject line{
        {QStringLiteral("at"), FormatStamp(QDateTime::fromMSecsSinceEpoch(record.at, Qt::OffsetFromUTC, record.offsetFromUtc))},
        {QStringLiteral("keys"), QJsonValue(keys)},
        {QStringLiteral("mode"), QJsonValue(ModeName(record.mode) + (record.weak ? WeakSuffix : QString()))},
        {QStringLiteral("v"), QJsonValue(1)},
    };
    if (record.weak)
        line.insert(QStringLiteral("focus"), QJsonArray::fromStringList(record.focus));
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<KeyLogLine::Mode> KeyLogLine::ReadMode(QStringView text)
{
    const bool weak = text.endsWith(WeakSuffix);
    const std::optional<ExerciseMode> mode = ModeNamed(weak ? text.chopped(WeakSuffix.size()) : text);
    return mode ? std::optional<Mode>(Mode{*mode, weak}) : std::nullopt;
}

std::optional<KeyPress> KeyLogLine::ReadPress(QStringView shown, QStringView typed, double milliseconds)
{
    if (shown.size() != 1 || typed.size() != 1 || !KeyMap::entry(shown.front()) || milliseconds != std::floor(milliseconds)
        || milliseconds < 0 || milliseconds > MaxMilliseconds)
        return std::nullopt;
    return KeyPress{shown.front().unicode(), typed.front().unicode(), quint32(milliseconds)};
}

std::optional<KeyLogRecord> KeyLogLine::Parse(QByteArrayView line)
{
    std::optional<KeyLogRecord> record = KeyLogScanner::Scan(line);
    return record ? record : ParseDocument(line);
}

std::optional<KeyLogRecord> KeyLogLine::ParseDocument(QByteArrayView line)
{
    if (line.size() > MaxLength)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const std::optional<Stamp> stamp = ReadStamp(object.value(QStringLiteral("at")).toString());
    const std::optional<Mode> mode = ReadMode(object.value(QStringLiteral("mode")).toString());
    const QJsonArray keys = object.value(QStringLiteral("keys")).toArray();
    if (object.value(QStringLiteral("v")) != QJsonValue(1) || !stamp || !mode || keys.size() != ExerciseLength)
        return std::nullopt;
    KeyLogRecord record{stamp->at, stamp->offsetFromUtc, mode->mode, mode->weak, FocusOf(object.value(QStringLiteral("focus")))};
    for (qsizetype i = 0; i < ExerciseLength; ++i) {
        const std::optional<KeyPress> press = PressOf(keys[i]);
        if (!press)
            return std::nullopt;
        record.keys[i] = *press;
    }
    return record;
}
