// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FileText.h"
#include "GradeLimits.h"
#include "KeyboardMarks.h"
#include "OtherLayoutRun.h"
#include "LineTyping.h"
#include "ModeDraw.h"
#include "SentencesMaterial.h"
#include "TextHistory.h"
#include "WordsMaterial.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class KeyboardHints;
class QComboBox;
class QLabel;
class TextView;

// The text window: the layout and the material chosen at the top, the text typed in the middle with
// its figures, the keyboard with the next character's hints below. Every key press is an attempt at
// the character under the caret; each line typed to its end goes to the key log, and the next
// follows at once.
class TextWindow : public QWidget {
    Q_OBJECT

public:
    struct Setup {
        // The learner's folder: help.txt and Klavishi.jsonl.
        QString folder;
        // The shipped word lists and sentences.
        QString dataFolder;
        // The learner's file to open on, as the command line gave it.
        std::optional<QString> textFile;
        // Milliseconds on a steady clock, for the presses' times.
        std::function<qint64()> clock;
        quint64 seed = 0;
    };

    explicit TextWindow(Setup setup, QWidget* parent = nullptr);
    ~TextWindow() override;

    // Reads the help file and the key log and shows the first lines: once the window is on screen,
    // so that it opens fast.
    void start();

    // What the window shows, for the tests.
    const TextView& view() const { return *view_; }
    const KeyboardHints& keyboard() const { return *keyboard_; }
    QString layoutChoice() const;
    QString materialChoice() const;
    QString liveFigures() const;
    QString lineFigures() const;
    QString sessionFigures() const;
    QString notice() const;
    QString warning() const;

    // Opens the learner's file as the file dialog would.
    void openFile(const QString& path);

    // The first show builds the controls, after the window went to the screen.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Material { Words, Sentences, File };
    struct PreparedLine {
        std::vector<TypedText::Character> characters;
        // Where a file's line starts in its prepared text.
        qint64 from = 0;
    };

    void buildControls();
    void choose(Layout layout, Material material);
    void chooseFromMenus();
    void materialActivated();
    // Draws lines until at least the shown ones are there after the current one.
    void supplyLines();
    std::vector<PreparedLine> moreLines();
    void press(QChar typed);
    void lineFinished();
    void showNextHints();
    void showNotice();
    void appendRecord(KeyLogRecord record);
    KeyboardMarks materialMarks() const;

    Setup setup_;
    GradeLimits gradeLimits_{};
    QString helpFailure_;
    QString materialFailure_;
    TextHistory history_;
    ExerciseRandom random_;

    Layout layout_ = Layout::Russian;
    Material material_ = Material::Words;
    int stage_ = 1;
    std::unique_ptr<WordsMaterial> words_;
    std::unique_ptr<SentencesMaterial> sentences_;
    std::unique_ptr<FileText> file_;
    qsizetype fileLine_ = 0;

    std::vector<PreparedLine> lines_;
    LineTyping typing_;
    OtherLayoutRun layoutWarning_;
    int sessionLines_ = 0;
    qint64 sessionPresses_ = 0;
    qint64 sessionTimedPresses_ = 0;
    qint64 sessionMilliseconds_ = 0;
    qint64 sessionErrors_ = 0;

    QComboBox* layoutMenu_ = nullptr;
    QComboBox* materialMenu_ = nullptr;
    QComboBox* stageMenu_ = nullptr;
    QLabel* notice_ = nullptr;
    QLabel* warning_ = nullptr;
    TextView* view_ = nullptr;
    QLabel* live_ = nullptr;
    QLabel* line_ = nullptr;
    QLabel* session_ = nullptr;
    KeyboardHints* keyboard_ = nullptr;
};
