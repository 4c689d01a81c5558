// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogLine.h"

#include "KeyLogScanner.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A member's value as QJsonDocument read it.
class DocumentValue final : public KeyLogValue {
public:
    explicit DocumentValue(QJsonValue value) : value_(std::move(value)) {}

    std::optional<QStringView> text() override
    {
        if (!value_.isString())
            return std::nullopt;
        text_ = value_.toString();
        return text_;
    }

    std::optional<double> number() override
    {
        return value_.isDouble() ? std::optional<double>(value_.toDouble()) : std::nullopt;
    }

    bool list(qxp::function_ref<bool()> item) override
    {
        if (!value_.isArray())
            return false;
        const QJsonArray items = value_.toArray();
        for (const QJsonValue& each : items) {
            value_ = each;
            if (!item())
                return false;
        }
        return true;
    }

private:
    QJsonValue value_;
    QString text_;
};

}  // namespace

QByteArray KeyLogLine::Compose(const KeyLogRecord& record)
{
    return QJsonDocument(KeyLogMembers::Compose(record)).toJson(QJsonDocument::Compact) + '\n';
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
    KeyLogMembers::Reader reader;
    for (const KeyLogMembers::Member& member : KeyLogMembers::All()) {
        const QJsonValue value = object.value(member.name);
        if (value.isUndefined())
            continue;
        DocumentValue given(value);
        if (!reader.read(member, given))
            return std::nullopt;
    }
    return reader.record();
}
