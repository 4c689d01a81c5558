// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextWindow.h"

#include "AccessibleRoles.h"
#include "CourseLayout.h"
#include "Fonts.h"
#include "Grading.h"
#include "HelpFile.h"
#include "KeyLog.h"
#include "KeyboardHints.h"
#include "LearnerFiles.h"
#include "LearnerText.h"
#include "LineFigureTexts.h"
#include "TextKey.h"
#include "TextLines.h"
#include "TextView.h"
#include "WindowSystemFlush.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

// Runs a typing session: it draws lines from word lists, sentences or the learner's file, checks
// each key press against the next character, and logs and grades each finished line. choose()
// resets everything for a layout and material, and supplyLines() then fills lines_ and the view
// together, so an index means the same line in both. A press goes through typing_ first and then
// the view, whose lineFinished signal comes back here to record the line and start the next. The
// controls exist only after the first show, so start() and openFile() must come after it.
const QStringList LayoutNames{QStringLiteral("Русский"), QStringLiteral("Латинский")};
// In the order of the Material enum, since menu indexes and Material values are cast to each
// other.
const QStringList MaterialNames{QStringLiteral("Слова"), QStringLiteral("Предложения"), QStringLiteral("Свой текст…")};

// The window's rows in pixels, its text in fonts of fixed pixel sizes: its size is known before any
// text is laid out, so that it goes to the screen before its text controls are made.
constexpr int Margin = 11;
constexpr int Spacing = 6;
constexpr int FigurePixels = 12;
constexpr int FigureHeight = 14;
constexpr int MenuHeight = 22;
// The notice's room, in lines; the warning has one.
constexpr int NoticeLines = 2;

// Adds up eight rows with seven gaps between them, counting the notice and the warning even while
// they are hidden, so the window never changes size. Without the text view and the keyboard the
// rows take 22 + 28 + 4 * 14 = 106 pixels; margins and gaps add 22 + 42, which makes 170 plus the
// heights of those two.
QSize WindowSize()
{
    const int rows[] = {MenuHeight, NoticeLines * FigureHeight, TextView::Size().height(),
                        FigureHeight, FigureHeight, FigureHeight, FigureHeight, KeyboardHints::Size().height()};
    int height = 2 * Margin + Spacing * int(std::size(rows) - 1);
    for (const int row : rows)
        height += row;
    return QSize(2 * Margin + std::max(TextView::Size().width(), KeyboardHints::Size().width()), height);
}

QComboBox* Menu(const QStringList& items, QWidget* parent)
{
    auto* menu = new QComboBox(parent);
    menu->addItems(items);
    menu->setFixedHeight(MenuHeight);
    // Every key goes to the text; the menus are chosen with the mouse.
    menu->setFocusPolicy(Qt::NoFocus);
    return menu;
}

QLabel* FigureLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Of a fixed size, a new figure repaints the label alone rather than laying the window out again.
    label->setFixedSize(WindowSize().width() - 2 * Margin, FigureHeight);
    return label;
}

// A key the learner presses: a character, or Backspace, Enter or Escape as the key log keeps them.
bool IsPress(QChar c)
{
    // Backspace, Enter and Escape are control characters, which isPrint() refuses, so they are
    // named one by one. Other control characters, such as Tab, are no press.
    return c.isPrint() || c == u'\b' || c == u'\r' || c == u'\x1b';
}

// Drawn lines are wholly in one layout, while a file's characters come with a layout each.
std::vector<TypedText::Character> InLayout(const QString& line, Layout layout)
{
    std::vector<TypedText::Character> characters;
    for (const QChar c : line)
        characters.push_back({c, layout});
    return characters;
}

}  // namespace

// setup_ is declared before random_ and so is initialised first; the seed must be read from
// setup_, as the parameter has been moved from by then.
TextWindow::TextWindow(Setup setup, QWidget* parent)
    : QWidget(parent), setup_(std::move(setup)), random_(setup_.seed)
{
    setWindowTitle(QStringLiteral("Пальцебег — тексты"));
    setFocusPolicy(Qt::StrongFocus);
    setFont(LayoutFont("Liberation Sans", FigurePixels));
    setFixedSize(WindowSize());
}

void TextWindow::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    // keyboard_ doubles as the mark that the controls are built, so hiding the window and showing
    // it again does not build them twice.
    if (!visible || keyboard_)
        return;
    // The window goes to the screen while its controls are made; it paints once the event loop
    // runs, with all of them.
    FlushWindowRequests();
    buildControls();
}

// Makes the controls, lays them out and connects them. The stage menu, the notice and the warning
// are not shown here: choose(), showNotice() and press() decide when each is seen.
void TextWindow::buildControls()
{
    layoutMenu_ = Menu(LayoutNames, this);
    materialMenu_ = Menu(MaterialNames, this);
    stageMenu_ = Menu({}, this);
    for (int stage = FirstSentenceStage; stage <= LastSentenceStage; ++stage)
        stageMenu_->addItem(QStringLiteral("Этап %1").arg(stage));
    layoutMenu_->setAccessibleName(QStringLiteral("Раскладка"));
    materialMenu_->setAccessibleName(QStringLiteral("Материал"));
    stageMenu_->setAccessibleName(QStringLiteral("Этап"));
    notice_ = FigureLabel(this);
    notice_->setWordWrap(true);
    notice_->setFixedHeight(NoticeLines * FigureHeight);
    warning_ = FigureLabel(this);
    // Colours by the palette: a style sheet would bring the whole style sheet machinery in.
    QPalette warningColours = warning_->palette();
    warningColours.setColor(QPalette::WindowText, QColor(160, 0, 0));
    warningColours.setColor(QPalette::Window, QColor(255, 255, 225));
    warning_->setPalette(warningColours);
    // A child widget leaves its background to its parent unless told to fill it; without this the
    // palette's Window colour would not appear.
    warning_->setAutoFillBackground(true);
    SetAccessibleRole(warning_, QAccessible::Notification);
    view_ = new TextView(this);
    live_ = FigureLabel(this);
    line_ = FigureLabel(this);
    session_ = FigureLabel(this);
    keyboard_ = new KeyboardHints(this);

    auto* choices = new QHBoxLayout;
    choices->setSpacing(Spacing);
    choices->addWidget(layoutMenu_);
    choices->addWidget(materialMenu_);
    choices->addWidget(stageMenu_);
    choices->addStretch();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(Margin, Margin, Margin, Margin);
    column->setSpacing(Spacing);
    column->addLayout(choices);
    column->addWidget(notice_);
    column->addWidget(view_);
    column->addWidget(live_);
    column->addWidget(line_);
    column->addWidget(session_);
    column->addWidget(warning_);
    // The room kept for the notice and the warning stays above the keyboard while they are hidden.
    column->addStretch();
    column->addWidget(keyboard_, 0, Qt::AlignHCenter);
    session_->setText(LineFigureTexts::Session(0, 0, 0, 0));
    live_->setText(LineFigureTexts::Live(std::nullopt, 0));
    // Made after the window was shown, each shows as it is told to.
    for (QWidget* shown : std::initializer_list<QWidget*>{layoutMenu_, materialMenu_, view_, live_, line_, session_, keyboard_})
        shown->show();

    // activated comes only from the user's choice, not from setCurrentIndex, so choose() can set
    // the menus without being called again by them. It also comes when the same item is picked
    // again, which lets the learner open another file while one is open.
    connect(layoutMenu_, &QComboBox::activated, this, &TextWindow::chooseFromMenus);
    connect(stageMenu_, &QComboBox::activated, this, &TextWindow::chooseFromMenus);
    connect(materialMenu_, &QComboBox::activated, this, &TextWindow::materialActivated);
    connect(view_, &TextView::lineFinished, this, &TextWindow::lineFinished);
}

TextWindow::~TextWindow() = default;

// The order matters: the words material is built with the grade limits, and the first layout,
// material and stage come from the history, so both are read before choose().
void TextWindow::start()
{
    try {
        HelpFile(QDir(setup_.folder).filePath(LearnerFiles::HelpFile)).LoadGradeLimits(gradeLimits_);
    } catch (const std::exception& failure) {
        // The lines are graded as the trainer would grade them with what was read.
        helpFailure_ = QStringLiteral("Файл help.txt не прочитан (%1): оценки без его границ.").arg(QString::fromUtf8(failure.what()));
    }
    history_ = TextHistory::Read(QDir(setup_.folder).filePath(LearnerFiles::KeyLog));
    Layout layout = Layout::Russian;
    Material material = Material::Words;
    if (const std::optional<KeyLogRecord>& latest = history_.latest()) {
        // A latest record whose mode gives no layout falls back to Russian, as an empty log does.
        layout = CourseLayout(latest->mode).value_or(Layout::Russian);
        // A file is only known by its name there: the learner opens it again.
        if (latest->text == TextMaterial::Sentences)
            material = Material::Sentences;
    }
    layout_ = layout;
    choose(layout, material);
    if (setup_.textFile)
        openFile(*setup_.textFile);
}

void TextWindow::chooseFromMenus()
{
    const Layout layout = layoutMenu_->currentIndex() == 0 ? Layout::Russian : Layout::Latin;
    stage_ = stageMenu_->currentIndex() + FirstSentenceStage;
    choose(layout, material_ == Material::File && file_ ? Material::File : Material(materialMenu_->currentIndex()));
}

void TextWindow::materialActivated()
{
    if (materialMenu_->currentIndex() != int(Material::File)) {
        chooseFromMenus();
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Свой текст"), setup_.folder,
                                                      QStringLiteral("Тексты (*.txt);;Все файлы (*)"));
    // Cancelling the dialog leaves the menu on the file item, so it is set back to the material
    // still in use.
    if (path.isEmpty())
        materialMenu_->setCurrentIndex(int(material_));
    else
        openFile(path);
}

void TextWindow::openFile(const QString& path)
{
    LearnerText read = LearnerText::Read(path);
    // A file that was not read brings its own reason; one that was read but holds nothing to type
    // gets its message here. Either way the method returns before file_ or material_ is touched.
    if (!read.text || read.text->characters.empty()) {
        materialFailure_ = read.text ? QStringLiteral("В файле нет знаков, которые можно набрать.") : read.failure;
        materialMenu_->setCurrentIndex(int(material_));
        showNotice();
        return;
    }
    const QFileInfo info(path);
    file_ = std::make_unique<FileText>(info.fileName(), info.size(), std::move(*read.text));
    // The name and size are the same pair that lineFinished() writes to the log, and the history
    // finds the place to resume by them. lineFrom turns that place into a line index. Both file_
    // and fileLine_ must be set before choose(), which draws the first lines from them.
    fileLine_ = file_->lineFrom(history_.resumeAt(file_->name, file_->size));
    choose(layout_, Material::File);
}

// Switches to a layout and material and starts afresh: the menus follow, the material is loaded if
// needed, and the lines, the typing and the layout warning are reset before new lines are drawn.
// The session's totals are kept.
void TextWindow::choose(Layout layout, Material material)
{
    // Worked out before layout_ and material_ are overwritten. Entering the sentences or changing
    // their layout takes the stage from the history; otherwise a stage just picked in the menu
    // stands.
    const bool stageChanged = material == Material::Sentences && (material_ != material || layout_ != layout);
    layout_ = layout;
    material_ = material;
    materialFailure_.clear();
    if (stageChanged)
        stage_ = history_.sentenceStage(layout);
    layoutMenu_->setCurrentIndex(layout == Layout::Russian ? 0 : 1);
    // A file's characters carry their own layouts, so there is nothing to choose.
    layoutMenu_->setEnabled(material != Material::File);
    materialMenu_->setCurrentIndex(int(material));
    stageMenu_->setCurrentIndex(stage_ - FirstSentenceStage);
    stageMenu_->setVisible(material == Material::Sentences);
    try {
        // A material already loaded for this layout is kept. If loading throws, the pointer still
        // holds what it held before, perhaps the other layout's material; the failure text set
        // below keeps moreLines() from drawing from it.
        if (material == Material::Words && (!words_ || words_->layout() != layout))
            words_ = std::make_unique<WordsMaterial>(setup_.dataFolder, layout, QDir(setup_.folder).filePath(LearnerFiles::KeyLog),
                                                     QDateTime::currentDateTime(), gradeLimits_);
        if (material == Material::Sentences && (!sentences_ || sentences_->layout() != layout))
            sentences_ = std::make_unique<SentencesMaterial>(setup_.dataFolder, layout);
    } catch (const std::exception& failure) {
        materialFailure_ = QString::fromUtf8(failure.what());
    }
    if (material != Material::File)
        file_.reset();
    // A line not typed to its end leaves nothing.
    lines_.clear();
    // supplyLines() starts a line only when typing_ is finished, so a half-typed line left here
    // would keep the new first line from starting.
    typing_ = LineTyping();
    layoutWarning_.reset();
    warning_->hide();
    // Emptied together with lines_, so that the view counts its current line from 0 again and the
    // indexes agree.
    view_->setLines({});
    supplyLines();
    showNotice();
}

// Draws the next portion from the material: one line of words, one line of the file, or as many
// lines as the sentences give at once. An empty result tells supplyLines() to stop, as after a
// failure or at the end of a file.
std::vector<TextWindow::PreparedLine> TextWindow::moreLines()
{
    std::vector<PreparedLine> more;
    if (!materialFailure_.isEmpty())
        return more;
    switch (material_) {
    case Material::Words:
        if (words_)
            more.push_back({InLayout(words_->drawLine(random_), layout_)});
        break;
    case Material::Sentences:
        if (sentences_) {
            for (const QString& line : sentences_->drawLines(stage_, random_))
                more.push_back({InLayout(line, layout_)});
        }
        break;
    case Material::File:
        if (file_ && fileLine_ < file_->lines.size()) {
            // The line's start goes along with it, since fileLine_ will have run ahead by the time
            // the line is typed and logged.
            more.push_back({file_->characters(fileLine_), file_->starts[std::size_t(fileLine_)]});
            ++fileLine_;
        }
        break;
    }
    return more;
}

void TextWindow::supplyLines()
{
    const qsizetype wanted = view_->currentLine() + TextLines::LinesShown;
    QStringList added;
    while (qsizetype(lines_.size()) < wanted) {
        std::vector<PreparedLine> more = moreLines();
        if (more.empty())
            break;
        for (PreparedLine& line : more) {
            QString text;
            for (const TypedText::Character& c : line.characters)
                text += c.character;
            added.append(text);
            lines_.push_back(std::move(line));
        }
    }
    if (!added.isEmpty())
        view_->appendLines(added);
    const qsizetype current = view_->currentLine();
    // Past a file's last line current equals lines_.size() and nothing is started.
    if (current < qsizetype(lines_.size()) && typing_.finished())
        typing_.start(lines_[std::size_t(current)].characters);
    showNextHints();
}

void TextWindow::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys such as the arrows or Shift alone bring no text; they go to the base class, as do
    // characters that are no press.
    if (text.isEmpty() || !IsPress(text.front())) {
        QWidget::keyPressEvent(event);
        return;
    }
    press(text.front());
}

// Handles one attempt at the next character. typing_ must take the press before the view does,
// because the view's signal runs lineFinished() inside view_->press(), and that reads the finished
// record from typing_.
void TextWindow::press(QChar typed)
{
    // A copy taken before the press, since the warning below still needs the character that was
    // asked for.
    const std::optional<TypedText::Character> wanted = typing_.next();
    if (!wanted)
        return;
    const bool right = typing_.press(typed, setup_.clock());
    // Asked before the view is told: after view_->press() typing_ may already hold the next line,
    // which is not finished.
    const bool lineGoesOn = !typing_.finished();
    // The text shows the press before anything else is worked out; finishing the line comes back
    // through lineFinished, which shows its figures and starts the next.
    view_->press(right);
    const std::optional<TextKey> key = TextKey::Of(wanted->character, wanted->layout);
    // Stays empty for a character that gives no key.
    const std::optional<KeyHalf> half = key && key->key ? std::optional(KeyHalf{*key->key, wanted->layout}) : std::nullopt;
    const QString& warning = layoutWarning_.pressed(half, typed, right);
    warning_->setText(warning);
    warning_->setVisible(!warning.isEmpty());
    // After a line's end lineFinished() has already reset the live figures, and this must not
    // overwrite them.
    if (lineGoesOn)
        live_->setText(LineFigureTexts::Live(typing_.speed(), typing_.errors()));
    showNextHints();
}

void TextWindow::lineFinished()
{
    // The view has already moved on, so the finished line is the one before its current line. The
    // reference points into lines_ and is good only until supplyLines() adds to that vector.
    const PreparedLine& typed = lines_[std::size_t(view_->currentLine() - 1)];
    // Taken before supplyLines() starts typing_ on the next line.
    KeyLogRecord record = typing_.record();
    const double speed = typing_.speed().value_or(0);
    const int grade = GradeFor(record.secondsPerCharacter(), gradeLimits_);
    line_->setText(LineFigureTexts::Finished(speed, typing_.errors(), grade));
    sessionLines_ += 1;
    sessionPresses_ += typing_.presses();
    // The first press of a line has no interval before it, so it counts among the presses but not
    // towards the speed.
    sessionTimedPresses_ += typing_.presses() - 1;
    sessionMilliseconds_ += typing_.milliseconds();
    sessionErrors_ += typing_.errors();
    // Characters per minute over the whole session, weighted by time rather than averaged by line:
    // two lines of 41 presses in 10000 and 6000 ms give 80 * 60000 / 16000 = 300, where the mean
    // of their speeds, 240 and 400, would be 320. No time yet gives 0.
    const double meanSpeed = sessionMilliseconds_ > 0 ? sessionTimedPresses_ * 60000.0 / double(sessionMilliseconds_) : 0;
    session_->setText(LineFigureTexts::Session(sessionLines_, meanSpeed, int(sessionErrors_), int(sessionPresses_)));
    switch (material_) {
    case Material::Words:
        record.text = TextMaterial::Words;
        break;
    case Material::Sentences:
        record.text = TextMaterial::Sentences;
        // The stage the line was typed at; appendRecord() may raise stage_ afterwards.
        record.stage = stage_;
        break;
    case Material::File:
        record.text = TextMaterial::File;
        record.file = file_->name;
        record.size = file_->size;
        record.from = typed.from;
        break;
    }
    // Comes before supplyLines(), so that lines drawn from now on are of a newly opened stage;
    // those already prepared stay as they are.
    appendRecord(std::move(record));
    live_->setText(LineFigureTexts::Live(std::nullopt, 0));
    supplyLines();
}

void TextWindow::appendRecord(KeyLogRecord record)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The milliseconds are cut off, so 12:00:05.730 is logged as 12:00:05.000, and the offset from
    // UTC is taken at that same moment.
    const QDateTime second = now.addMSecs(-now.time().msec());
    record.at = second.toMSecsSinceEpoch();
    record.offsetFromUtc = second.offsetFromUtc();
    KeyLog(QDir(setup_.folder).filePath(LearnerFiles::KeyLog)).append(record);
    // The history in memory gets the record too, so the stage asked for next counts this line
    // without the log being read again.
    history_.addNewer(record);
    // The next stage opens as the learner reaches it.
    if (material_ == Material::Sentences && history_.sentenceStage(layout_) > stage_) {
        stage_ = history_.sentenceStage(layout_);
        // Only moves the menu: choose() does not run, and the current lines stay.
        stageMenu_->setCurrentIndex(stage_ - FirstSentenceStage);
    }
}

KeyboardMarks TextWindow::materialMarks() const
{
    KeyboardMarks marks{.fingerZones = true, .fingerHints = true};
    if (material_ == Material::Words && words_) {
        marks.faded = words_->fadedKeys();
        marks.focus = words_->focusKeys();
    }
    const std::optional<TypedText::Character> next = typing_.next();
    // The next character's own layout decides, as a file may mix layouts; the chosen layout serves
    // when no character is left.
    marks.russianPunctuation = (next ? next->layout : layout_) == Layout::Russian;
    return marks;
}

void TextWindow::showNextHints()
{
    keyboard_->showHints(materialMarks(), typing_.next());
}

void TextWindow::showNotice()
{
    QStringList notes;
    // The help file's failure stays for as long as the window lives, while choose() clears the
    // material's.
    for (const QString& note : {helpFailure_, materialFailure_}) {
        if (!note.isEmpty())
            notes.append(note);
    }
    if (material_ == Material::File && file_ && file_->text.leftOut > 0)
        notes.append(QStringLiteral("Пропущено знаков: %1").arg(file_->text.leftOut));
    notice_->setText(notes.join(u' '));
    notice_->setVisible(!notes.isEmpty());
}

QString TextWindow::layoutChoice() const { return layoutMenu_->currentText(); }
QString TextWindow::materialChoice() const { return materialMenu_->currentText(); }
QString TextWindow::liveFigures() const { return live_->text(); }
QString TextWindow::lineFigures() const { return line_->text(); }
QString TextWindow::sessionFigures() const { return session_->text(); }
QString TextWindow::notice() const { return notice_->text(); }
// choose() hides the warning without clearing its text, so the text counts only while the label is
// not hidden. isHidden() asks about the label itself, whether or not the window is on screen.
QString TextWindow::warning() const { return warning_->isHidden() ? QString() : warning_->text(); }
