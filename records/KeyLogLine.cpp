// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLogLine.h"

#include "KeyLogScanner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A member's value as QJsonDocument read it, for the members' readers.
class DocumentValue {
public:
    // Keeps a pointer, not a copy: the value must outlive this object, as the local in
    // ParseDocument does.
    explicit DocumentValue(const QJsonValue& value) : value_(&value) {}

    std::optional<QStringView> text()
    {
        if (!value_->isString())
            return std::nullopt;
        // The string is held in a field because the returned view points into it; the next call
        // replaces it and ends the earlier view.
        text_ = value_->toString();
        return text_;
    }

    std::optional<double> number()
    {
        return value_->isDouble() ? std::optional<double>(value_->toDouble()) : std::nullopt;
    }

    template <typename Item>
    bool list(Item item)
    {
        if (!value_->isArray())
            return false;
        // An empty array calls no item and returns true, so it is for the caller to count what it
        // got.
        const QJsonArray items = value_->toArray();
        const QJsonValue* const whole = value_;
        bool read = true;
        for (qsizetype i = 0; read && i < items.size(); ++i) {
            const QJsonValue each = items[i];
            // While `item` runs, text(), number() and a nested list() act on this element. For
            // "keys", the outer call stands on ["ж","ж",812] and the inner one on "ж", "ж" and 812
            // in turn.
            value_ = &each;
            read = item();
        }
        // Restored after a failure too, so that an outer list goes on from its own value.
        value_ = whole;
        return read;
    }

private:
    const QJsonValue* value_;
    QString text_;
};

const auto& Members = KeyLogMembers::Members<DocumentValue>;

}  // namespace

QByteArray KeyLogLine::Compose(const KeyLogRecord& record)
{
    QJsonObject line;
    for (const auto& member : Members) {
        // A member without a value is left out altogether, not written as null.
        if (const std::optional<QJsonValue> value = member.write(record))
            line.insert(member.name, *value);
    }
    return QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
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
    KeyLogMembers::Reader<DocumentValue> reader;
    for (const auto& member : Members) {
        const QJsonValue value = object.value(member.name);
        // Only an absent member is skipped; a null is handed to its reader, which fails "at" but
        // leaves "focus" empty.
        if (value.isUndefined())
            continue;
        DocumentValue given(value);
        if (!reader.read(member, given))
            return std::nullopt;
    }
    // Gives none if a required member was skipped above.
    return std::move(reader).record();
}
