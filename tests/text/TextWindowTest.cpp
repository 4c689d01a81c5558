// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLog.h"
#include "KeyMap.h"
#include "KeyboardHints.h"
#include "QtPrinters.h"
#include "TextArguments.h"
#include "TextKey.h"
#include "TextView.h"
#include "TextWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every press comes a quarter of a second after the one before: 240 characters a minute.
constexpr qint64 PressMilliseconds = 250;

// Drives a real text window by key events and checks what it shows and what it logs. Each test has
// a temporary folder with its own help.txt and key log, so windows opened one after another in a
// test share the log, which is how resuming is checked. Time comes from a counter that the
// window's clock advances, so speeds come out exact.
class TextWindowTest : public testing::Test {
protected:
    TextWindowTest()
    {
        QFile::copy(QStringLiteral(PALTSEBEG_ASSETS "/help.txt"), folder.filePath(u"help.txt"_s));
    }

    // The fixed seed makes the drawn material the same on every run. The clock captures the
    // fixture, so the window must not outlive it.
    std::unique_ptr<TextWindow> Open(std::optional<QString> textFile = std::nullopt)
    {
        auto window = std::make_unique<TextWindow>(TextWindow::Setup{
            .folder = folder.path(),
            .dataFolder = QStringLiteral(PALTSEBEG_ASSETS),
            .textFile = std::move(textFile),
            .clock = [this] { return now += PressMilliseconds; },
            .seed = 7});
        window->show();
        window->start();
        return window;
    }

    // The event carries its character as text with key code 0. sendEvent delivers it before
    // returning, so a test can check the window straight afterwards.
    static void Type(TextWindow& window, QChar c)
    {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&window, &press);
    }

    static void TypeLine(TextWindow& window)
    {
        // The line is taken before typing because its last press moves the view on to the next
        // one.
        const QString line = window.view().typing().currentText();
        for (const QChar c : line)
            Type(window, c);
    }

    // A log that cannot be opened gives an empty list, the same as one with no lines.
    QList<QJsonObject> KeyLogLines() const
    {
        QFile file(folder.filePath(u"Klavishi.jsonl"_s));
        QList<QJsonObject> lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QByteArray& line : file.readAll().split('\n')) {
            // The log ends with a line end, so the split leaves an empty piece after it.
            if (!line.isEmpty())
                lines.append(QJsonDocument::fromJson(line).object());
        }
        return lines;
    }

    // The file is closed, and so flushed, when this returns, before a window opens it.
    QString WriteText(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QTemporaryDir folder;
    // Shared by all windows of a test, so a later window carries on from the earlier one's time.
    qint64 now = 0;
};

TEST_F(TextWindowTest, ALineOfWordsTypedRightAppendsOneRussianTextLineWithItsPresses)
{
    const auto window = Open();
    ASSERT_EQ(window->materialChoice(), u"Слова"_s);
    const QString line = window->view().typing().currentText();
    ASSERT_FALSE(line.isEmpty());
    TypeLine(*window);

    const QList<QJsonObject> lines = KeyLogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0][u"mode"].toString(), u"rus+text"_s);
    EXPECT_EQ(lines[0][u"text"].toString(), u"слова"_s);
    EXPECT_FALSE(lines[0].contains(u"stage"));
    const QJsonArray keys = lines[0][u"keys"].toArray();
    ASSERT_EQ(keys.size(), line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        EXPECT_EQ(keys[i][0].toString(), QString(line[i]));
        EXPECT_EQ(keys[i][1].toString(), QString(line[i]));
        // The line's clock starts at its first press.
        EXPECT_EQ(keys[i][2].toInt(), i == 0 ? 0 : PressMilliseconds);
    }
    // Speed counts the intervals, not the presses: 21 presses span 20 × 250 = 5000 ms, which is
    // 240 a minute, where counting presses would give 252. The comparison stops before the grade's
    // value.
    EXPECT_TRUE(window->lineFigures().startsWith(u"Строка: 240 зн./мин, ошибок 0, оценка "_s)) << window->lineFigures().toStdString();
    EXPECT_EQ(window->sessionFigures(), u"Строк: 1, средняя скорость 240 зн./мин, ошибок 0 %"_s);
    // The next line follows at once.
    EXPECT_EQ(window->view().currentLine(), 1);
}

TEST_F(TextWindowTest, AWrongPressIsMarkedAndCountedAndTheCaretMovesOn)
{
    const auto window = Open();
    const QChar first = window->view().typing().currentText().front();
    // The wrong key is ж, or э where the line itself begins with ж, so it can never be right by
    // chance.
    Type(*window, first == u'ж' ? u'э' : u'ж');
    Type(*window, window->view().typing().currentText()[1]);
    EXPECT_EQ(window->view().caret(), 2);
    EXPECT_EQ(window->view().typing().mark(0), TypingLines::Mark::Wrong);
    EXPECT_EQ(window->view().typing().mark(1), TypingLines::Mark::Right);
    // Two presses make one interval of 250 ms, hence 240 a minute; the wrong press counts towards
    // the speed too.
    EXPECT_EQ(window->liveFigures(), u"Скорость: 240 зн./мин, ошибок 1"_s);
}

TEST_F(TextWindowTest, ThreePressesInTheOtherLayoutWarnUntilTheNextRightPress)
{
    const auto window = Open();
    const QString line = window->view().typing().currentText();
    for (int i = 0; i < 3; ++i) {
        // Checked before each press, so there must be no warning after none, one or two of them.
        EXPECT_EQ(window->warning(), QString()) << i;
        // Finds the key that types the expected Russian character, then sends that key's Latin
        // character, as happens when the system layout is the wrong one. The caret moves on after
        // wrong presses too, so each round takes the next character.
        const std::optional<TextKey> key = TextKey::Of(line[window->view().caret()], Layout::Russian);
        ASSERT_TRUE(key && key->key);
        Type(*window, QChar(KeyMap::keys()[*key->key].characters.latin));
    }
    EXPECT_EQ(window->warning(), u"Включена латинская раскладка: переключите на русскую."_s);
    // One right press is enough to clear the warning.
    Type(*window, line[window->view().caret()]);
    EXPECT_EQ(window->warning(), QString());
}

TEST_F(TextWindowTest, TheKeyboardHintsTheNextCharacterOfARussianTextInTheRussianLayout)
{
    const auto window = Open();
    const KeyboardHints& keyboard = window->keyboard();
    EXPECT_TRUE(keyboard.rusShown());
    EXPECT_TRUE(keyboard.marks().russianPunctuation);
    EXPECT_TRUE(keyboard.marks().fingerZones);
    const std::optional<TextKey> key = TextKey::Of(window->view().typing().currentText().front(), Layout::Russian);
    ASSERT_TRUE(key && key->key);
    const KeyboardKey& face = KeyMap::keys()[*key->key];
    // The marker is expected at the top left corner of the key that types the first character.
    EXPECT_EQ(keyboard.markerPosition(), QPoint(face.left, face.top));
}

TEST_F(TextWindowTest, TheLearnersFileResumesAtTheLineAfterTheLastOneTyped)
{
    // The text has to be long enough to break into at least two lines, as the second is read
    // below.
    const QString path = WriteText(u"рассказ.txt"_s, QStringLiteral("Жили-были дед да баба, и была у них курочка Ряба. "
                                                                    "Снесла курочка яичко, да не простое, а золотое. "
                                                                    "Дед бил, бил, не разбил.")
                                                         .toUtf8());
    QString second;
    {
        // The inner scope destroys the first window, so the log is read after the half line has
        // been abandoned.
        const auto window = Open(path);
        ASSERT_EQ(window->materialChoice(), u"Свой текст…"_s);
        second = window->view().typing().lines().at(1);
        TypeLine(*window);
        // Half a line, abandoned by closing, leaves nothing.
        Type(*window, window->view().typing().currentText().front());
    }
    const QList<QJsonObject> lines = KeyLogLines();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0][u"text"].toString(), u"файл"_s);
    EXPECT_EQ(lines[0][u"file"].toString(), u"рассказ.txt"_s);
    EXPECT_EQ(lines[0][u"size"].toInteger(), QFileInfo(path).size());
    EXPECT_EQ(lines[0][u"from"].toInteger(), 0);

    const auto again = Open(path);
    // The second window knows the place only from the log the first one left in the folder.
    EXPECT_EQ(again->view().typing().currentText(), second);
}

TEST_F(TextWindowTest, TellsTheCharactersLeftOutOfTheLearnersFile)
{
    const auto window = Open(WriteText(u"знаки.txt"_s, u"Знаки ☺ и ★ не набрать."_s.toUtf8()));
    // The count is of characters, ☺ and ★, not of the six bytes they take in UTF-8.
    EXPECT_EQ(window->notice(), u"Пропущено знаков: 2"_s);
}

// A file that cannot be typed is told in one sentence and the window stays on its material.
class TextWindowFileFailure : public TextWindowTest, public testing::WithParamInterface<QByteArray> {};

TEST_P(TextWindowFileFailure, IsToldInTheWindowAndNothingElseChanges)
{
    // An empty parameter stands for a file that does not exist: the path is named but nothing is
    // written there.
    const QString path = GetParam().isEmpty() ? folder.filePath(u"нет.txt"_s) : WriteText(u"файл.txt"_s, GetParam());
    const auto window = Open(path);
    EXPECT_FALSE(window->notice().isEmpty());
    EXPECT_EQ(window->materialChoice(), u"Слова"_s);
    EXPECT_FALSE(window->view().typing().currentText().isEmpty());
}

// The length 11 is given because the text holds a NUL; without it the array would end at "text",
// which can be typed.
INSTANTIATE_TEST_SUITE_P(Files, TextWindowFileFailure,
                         testing::Values(QByteArray(), QByteArray("text\0binary", 11)));

TEST_F(TextWindowTest, OpensOnTheLayoutAndMaterialOfTheKeyLogsLatestTextLine)
{
    KeyLogRecord sentence{.at = 1700000000000, .mode = ExerciseMode::Latin, .kind = ExerciseKind::Text,
                          .keys = {{u'A', u'A', 0}, {u'.', u'.', 200}}, .text = TextMaterial::Sentences, .stage = 1};
    // A copy turned into a plain Russian exercise of fifteen keys, without the fields that belong
    // to a text line.
    KeyLogRecord exercise = sentence;
    exercise.kind = ExerciseKind::Plain;
    exercise.text.reset();
    exercise.stage.reset();
    exercise.mode = ExerciseMode::Russian;
    exercise.keys = QList<KeyPress>(15, {u'ж', u'ж', 200});
    // The exercise is a second later than the sentence line. A window that followed the latest
    // line of any kind would open in Russian, so the Latin layout below shows that plain exercises
    // are passed over.
    exercise.at += 1000;
    const KeyLog log(folder.filePath(u"Klavishi.jsonl"_s));
    log.append(sentence);
    log.append(exercise);

    const auto window = Open();
    EXPECT_EQ(window->layoutChoice(), u"Латинский"_s);
    EXPECT_EQ(window->materialChoice(), u"Предложения"_s);
    EXPECT_FALSE(window->keyboard().rusShown());
}

TEST(TextArguments, TakesNoOptionTextOrTextWithAFileAndRefusesAnythingElse)
{
    EXPECT_EQ(TextArguments::Parse({}).textFile, std::nullopt);
    EXPECT_TRUE(TextArguments::Parse({u"--text"_s}).refusal.isEmpty());
    // The path comes back as it was given, with its relative part unresolved.
    EXPECT_EQ(TextArguments::Parse({u"--text=../мой.txt"_s}).textFile, u"../мой.txt"_s);
    // Refused in turn are an empty file name, an unknown option, a file name without the option,
    // and the option given twice.
    for (const QStringList& refused : {QStringList{u"--text="_s}, QStringList{u"--course"_s}, QStringList{u"файл.txt"_s},
                                       QStringList{u"--text"_s, u"--text"_s}})
        EXPECT_FALSE(TextArguments::Parse(refused).refusal.isEmpty()) << refused.join(u" "_s).toStdString();
}

}  // namespace
