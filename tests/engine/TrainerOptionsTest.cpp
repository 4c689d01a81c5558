// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrainerOptions.h"

#include <gtest/gtest.h>

namespace {

// Checks how ParseTrainerOptions turns a list of arguments into a variant that holds either
// TrainerOptions or an OptionsRefusal. One table pairs accepted arguments with the options they
// must equal, with Half and CourseFrom building the expected keys. Another lists arguments that
// must be refused with a text in Russian and in English. The last suite sets the locale variables
// of the process, checks which of the two texts RefusalLine prints, and puts the variables back
// after each case.
KeyHalf Half(Layout layout, char16_t name)
{
    // Nothing is checked before the dereference, so the tables may pass only names that the given
    // layout has.
    return *KeyHalf::Named(QChar(name), layout);
}

struct OptionsCase {
    QStringList arguments;
    TrainerOptions options;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the arguments of a
// failing case instead of the raw bytes of the struct.
void PrintTo(const OptionsCase& c, std::ostream* out)
{
    *out << c.arguments.join(u' ').toStdString();
}

class TakenOptions : public testing::TestWithParam<OptionsCase> {};

TEST_P(TakenOptions, AskForThePlainTrainerThePracticeOrTheCourse)
{
    const auto parsed = ParseTrainerOptions(GetParam().arguments);
    // This has to stop the test, because std::get on a variant holding the refusal would throw.
    ASSERT_TRUE(std::holds_alternative<TrainerOptions>(parsed));
    EXPECT_EQ(std::get<TrainerOptions>(parsed), GetParam().options);
}

CourseTrainer CourseFrom(Layout layout, std::optional<char16_t> key = std::nullopt)
{
    // A layout without a key is still a start: "--course=rus" expects a CourseStart with an empty
    // key, while plain "--course" expects CourseTrainer{} without a CourseStart.
    return {CourseStart{layout, key ? std::optional(Half(layout, *key)) : std::nullopt}};
}

// In the value of --weak-keys each key takes two characters, r or l for the layout and then the
// key's name. So "rжrэl;" splits into rж, rэ and l;, and the expected keys stand in the order
// given.
INSTANTIATE_TEST_SUITE_P(
    Table, TakenOptions,
    testing::Values(
        OptionsCase{{}, PlainTrainer{}}, OptionsCase{{QStringLiteral("--weak-keys")}, WeakKeyTrainer{}},
        OptionsCase{{QStringLiteral("--weak-keys=rжrэl;")},
                    WeakKeyTrainer{{Half(Layout::Russian, u'ж'), Half(Layout::Russian, u'э'), Half(Layout::Latin, u';')}}},
        // The same key in both layouts is two keys; a key named after its digit or its apostrophe.
        OptionsCase{{QStringLiteral("--weak-keys=l;rжr3l'rё")},
                    WeakKeyTrainer{{Half(Layout::Latin, u';'), Half(Layout::Russian, u'ж'), Half(Layout::Russian, u'3'),
                                    Half(Layout::Latin, u'\''), Half(Layout::Russian, u'ё')}}},
        OptionsCase{{QStringLiteral("--course")}, CourseTrainer{}},
        OptionsCase{{QStringLiteral("--course=rus")}, CourseFrom(Layout::Russian)},
        OptionsCase{{QStringLiteral("--course=lat")}, CourseFrom(Layout::Latin)},
        OptionsCase{{QStringLiteral("--course=rus:п")}, CourseFrom(Layout::Russian, u'п')},
        // The first and the last keys of each order.
        OptionsCase{{QStringLiteral("--course=rus:а")}, CourseFrom(Layout::Russian, u'а')},
        OptionsCase{{QStringLiteral("--course=rus:ё")}, CourseFrom(Layout::Russian, u'ё')},
        OptionsCase{{QStringLiteral("--course=lat:f")}, CourseFrom(Layout::Latin, u'f')},
        OptionsCase{{QStringLiteral("--course=lat:z")}, CourseFrom(Layout::Latin, u'z')}));

class RefusedOptions : public testing::TestWithParam<QStringList> {};

TEST_P(RefusedOptions, AreRefusedInBothLanguages)
{
    const auto parsed = ParseTrainerOptions(GetParam());
    ASSERT_TRUE(std::holds_alternative<OptionsRefusal>(parsed));
    const OptionsRefusal& refusal = std::get<OptionsRefusal>(parsed);
    EXPECT_FALSE(refusal.russian.isEmpty());
    EXPECT_FALSE(refusal.english.isEmpty());
    // RefusalLine puts the text after the program's name on one line, which a line break inside
    // the text would split.
    EXPECT_FALSE(refusal.russian.contains(u'\n') || refusal.english.contains(u'\n'));
}

// Letter case counts in option names, layouts and key names alike, as "--Course", "RUS" and "rЖ"
// show. A repeated key is refused, and so is a list of six different keys, though five pass in the
// table above. A digit can name a weak key ("r3") but cannot start the course ("rus:5").
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedOptions,
    testing::Values(QStringList{QStringLiteral("--progress")}, QStringList{QStringLiteral("-weak-keys")},
                    QStringList{QStringLiteral("--weak-keys"), QStringLiteral("--weak-keys")},
                    QStringList{QStringLiteral("--weak-keys=")}, QStringList{QStringLiteral("--weak-keys=ж")},
                    QStringList{QStringLiteral("--weak-keys=rж r")}, QStringList{QStringLiteral("--weak-keys=xж")},
                    QStringList{QStringLiteral("--weak-keys=Rж")}, QStringList{QStringLiteral("--weak-keys=rq")},
                    QStringList{QStringLiteral("--weak-keys=lж")}, QStringList{QStringLiteral("--weak-keys=rЖ")},
                    QStringList{QStringLiteral("--weak-keys=rжrж")},
                    QStringList{QStringLiteral("--weak-keys=rжrэrхrъrюrб")},
                    QStringList{QStringLiteral("--weak-keys rж")}, QStringList{QString()},
                    QStringList{QStringLiteral("--course=")},
                    // Another layout, a key outside the layout's course order, or more text.
                    QStringList{QStringLiteral("--course=ru")}, QStringList{QStringLiteral("--course=RUS")},
                    QStringList{QStringLiteral("--course=en")}, QStringList{QStringLiteral("--course=rus:")},
                    QStringList{QStringLiteral("--course=rus:f")}, QStringList{QStringLiteral("--course=lat:п")},
                    QStringList{QStringLiteral("--course=rus:П")}, QStringList{QStringLiteral("--course=rus:;")},
                    QStringList{QStringLiteral("--course=rus:5")}, QStringList{QStringLiteral("--course=rus:пр")},
                    QStringList{QStringLiteral("--course=rus:п ")}, QStringList{QStringLiteral("--course=rus:п:п")},
                    QStringList{QStringLiteral("--course=rus,п")}, QStringList{QStringLiteral("--course=rusп")},
                    QStringList{QStringLiteral("--course"), QStringLiteral("--weak-keys")},
                    QStringList{QStringLiteral("--weak-keys"), QStringLiteral("--course")},
                    QStringList{QStringLiteral("--course"), QStringLiteral("--course")},
                    QStringList{QStringLiteral("-course")}, QStringList{QStringLiteral("--Course")}));

TEST(RefusedOptions, ABadStartOfTheCourseIsNamedInBothLanguages)
{
    // std::get throws if the parser accepts the argument, so a wrongly accepted start also fails
    // the test.
    const OptionsRefusal refusal = std::get<OptionsRefusal>(ParseTrainerOptions({QStringLiteral("--course=lat:п")}));
    EXPECT_TRUE(refusal.russian.contains(QStringLiteral("«lat:п»"))) << refusal.russian.toStdString();
    EXPECT_TRUE(refusal.english.contains(QStringLiteral("'lat:п'"))) << refusal.english.toStdString();
}

// The language follows the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
struct LanguageCase {
    // In these three fields nullptr means that the variable is unset and "" that it is set but
    // empty; both must let the next variable decide.
    const char* all;
    const char* messages;
    const char* lang;
    bool russian;
};

// The environment belongs to the whole process, so the fixture saves the three variables before
// each case and restores them afterwards; otherwise the locale of one case would leak into later
// tests.
class RefusalLanguage : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override
    {
        for (const char* variable : Variables) {
            saved_.push_back(qgetenv(variable));
            // qgetenv gives no bytes for an unset variable and for an empty one, so the difference
            // is kept separately. Both vectors are filled in the order of Variables and share its
            // index.
            had_.push_back(qEnvironmentVariableIsSet(variable));
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < Variables.size(); ++i) {
            if (had_[i])
                qputenv(Variables[i], saved_[i]);
            else
                qunsetenv(Variables[i]);
        }
    }

    // Strongest variable first. The test body lists the fields of LanguageCase in the same order
    // and pairs them by index.
    static constexpr std::array<const char*, 3> Variables{"LC_ALL", "LC_MESSAGES", "LANG"};

private:
    std::vector<QByteArray> saved_;
    std::vector<bool> had_;
};

TEST_P(RefusalLanguage, FollowsTheLocaleForMessages)
{
    const LanguageCase& c = GetParam();
    for (std::size_t i = 0; const char* value : {c.all, c.messages, c.lang}) {
        if (value)
            qputenv(Variables[i], value);
        else
            qunsetenv(Variables[i]);
        ++i;
    }
    const OptionsRefusal refusal = std::get<OptionsRefusal>(ParseTrainerOptions({QStringLiteral("--frobnicate")}));
    // The refusal carries both texts, so the environment set above decides only which one is
    // printed after the program's name.
    EXPECT_EQ(RefusalLine(refusal, QStringLiteral("Paltsebeg")),
              c.russian ? QStringLiteral("Paltsebeg: неизвестный параметр «--frobnicate»")
                        : QStringLiteral("Paltsebeg: unknown option '--frobnicate'"));
}

// In the fourth case LC_ALL gives English although both weaker variables ask for Russian. In the
// fifth two empty variables are passed over and LANG decides. With none set the line is English.
INSTANTIATE_TEST_SUITE_P(Table, RefusalLanguage,
                         testing::Values(LanguageCase{nullptr, nullptr, "ru_RU.UTF-8", true},
                                         LanguageCase{nullptr, nullptr, "en_GB.UTF-8", false},
                                         LanguageCase{nullptr, "ru_RU.UTF-8", "C", true},
                                         LanguageCase{"C.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8", false},
                                         LanguageCase{"", "", "ru_RU.UTF-8", true},
                                         LanguageCase{nullptr, nullptr, nullptr, false}));

}  // namespace
