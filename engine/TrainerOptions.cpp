// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrainerOptions.h"

#include "Rules.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace {

// Keys spelled one after another, each once; none when anything else stands there.
std::optional<std::vector<KeyHalf>> ChosenKeys(QStringView text)
{
    // Each key takes two characters, so "rжrэl;" is three keys. An odd length is refused here,
    // which keeps the slices below within the text.
    if (text.isEmpty() || text.size() % 2 || std::size_t(text.size() / 2) > PracticeRules::FocusKeys)
        return std::nullopt;
    std::vector<KeyHalf> keys;
    for (qsizetype i = 0; i < text.size(); i += 2) {
        const std::optional<KeyHalf> half = KeyHalf::FromSpelling(text.sliced(i, 2));
        // A repeated key refuses the whole list instead of being dropped: "rжrж" fails at its
        // second pair.
        if (!half || std::ranges::count(keys, *half))
            return std::nullopt;
        keys.push_back(*half);
    }
    return keys;
}

OptionsRefusal BadKeys(const QString& keys)
{
    return {QStringLiteral("неверный список клавиш «%1»: нужно от одной до пяти разных клавиш, каждая — l или r "
                           "и сама клавиша, например rжrэl;")
                .arg(keys),
            QStringLiteral("bad list of keys '%1': one to five different keys, each l or r and the key itself, "
                           "such as rжrэl;")
                .arg(keys)};
}

OptionsRefusal BadCourse(const QString& value)
{
    return {QStringLiteral("неверное начало курса «%1»: нужно rus или lat, за ним можно двоеточие и букву "
                           "из курса этой раскладки, например rus:п")
                .arg(value),
            QStringLiteral("bad start of the course '%1': rus or lat, optionally followed by a colon and a "
                           "letter of that layout's course, such as rus:п")
                .arg(value)};
}

bool RussianMessages()
{
    // The first variable that is set and not empty decides alone, in the order of precedence POSIX
    // gives them: LC_ALL=C with LANG=ru_RU.UTF-8 gives English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value.startsWith(QStringLiteral("ru"));
    }
    return false;
}

}  // namespace

// Takes the program's arguments without its name and returns either the options or a refusal in
// both languages; RefusalLine picks the language later.
std::variant<TrainerOptions, OptionsRefusal> ParseTrainerOptions(const QStringList& arguments)
{
    // No argument gives the variant's default, which is its first alternative.
    if (arguments.isEmpty())
        return TrainerOptions{};
    if (arguments.size() > 1)
        return OptionsRefusal{QStringLiteral("можно указать только один параметр"),
                              QStringLiteral("one option at most")};
    const QString& argument = arguments.front();
    // The bare option is matched whole and leaves the keys unchosen.
    if (argument == WeakKeysOption)
        return TrainerOptions{WeakKeyTrainer{}};
    if (argument == CourseOption)
        return TrainerOptions{CourseTrainer{}};
    // The equals sign is part of the prefix, so an option with other letters run on to it ends as
    // unknown. Nothing after the sign is an empty list, which is refused and not taken for the
    // bare option.
    if (argument.startsWith(WeakKeysOption + u'=')) {
        const QString keys = argument.sliced(WeakKeysOption.size() + 1);
        if (std::optional<std::vector<KeyHalf>> chosen = ChosenKeys(keys))
            return TrainerOptions{WeakKeyTrainer{std::move(*chosen)}};
        return BadKeys(keys);
    }
    if (argument.startsWith(CourseOption + u'=')) {
        // The value starts one character past the option's name, after the equals sign.
        const QString value = argument.sliced(CourseOption.size() + 1);
        if (std::optional<CourseStart> start = ParseCourseStart(value))
            return TrainerOptions{CourseTrainer{start}};
        return BadCourse(value);
    }
    return OptionsRefusal{QStringLiteral("неизвестный параметр «%1»").arg(argument),
                          QStringLiteral("unknown option '%1'").arg(argument)};
}

QString RefusalLine(const OptionsRefusal& refusal, const QString& program)
{
    return program + QStringLiteral(": ") + (RussianMessages() ? refusal.russian : refusal.english);
}
