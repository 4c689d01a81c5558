// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormControls.h"
#include "Program.h"
#include "QtWindows.h"
#include "RealProgram.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace Form1Controls;

constexpr int SoakExercises = 1000;
constexpr int WarmUpExercises = 10;
// What a thousand exercises may add to the resident memory after the warm-up: far less than one
// leaked result box or label text per exercise would.
constexpr qint64 AllowedGrowthKiB = 512;

constexpr ControlRef modeButtons[] = {LatinButton, RussianButton, SpecialButton, MixedButton};

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

// The whole program on the real windows, played by a learner who types every exercise without
// a fault and closes each result box as soon as it opens.
class MemorySoak : public testing::Test, protected RealProgram {
protected:
    MemorySoak() : RealProgram([this] { return ++seed; })
    {
        // Runs only inside a box's own event loop: nothing else here spins one.
        boxCloser.setInterval(0);
        QObject::connect(&boxCloser, &QTimer::timeout, [this] { closeBox(); });
        boxCloser.start();
    }

    void closeBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (box->icon() == QMessageBox::Critical)
            errorBoxes.append(box->text());
        else
            ++resultBoxes;
        box->accept();
    }

    void exercise(int number)
    {
        QApplication::setActiveWindow(windows.window(FormId::Form1));
        QTest::mouseClick(windows.widget(modeButtons[number % std::size(modeButtons)]), Qt::LeftButton);
        QTest::mouseClick(windows.widget(StartButton), Qt::LeftButton);
        QWidget* exerciseWindow = windows.window(FormId::Form2);
        QApplication::setActiveWindow(exerciseWindow);
        for (int i = 0; i < ExerciseLength; ++i) {
            const QString shown = windows.text(Form2Controls::CharacterDisplay);
            QTest::sendKeyEvent(QTest::Click, exerciseWindow, Qt::Key_unknown, shown, Qt::NoModifier);
        }
    }

    quint64 seed = 0;
    QTimer boxCloser;
    int resultBoxes = 0;
    QStringList errorBoxes;
};

TEST_F(MemorySoak, AThousandExercisesOnTheRealWindowsKeepTheResidentMemoryFlat)
{
    qint64 afterWarmUp = 0;
    for (int n = 1; n <= SoakExercises; ++n) {
        exercise(n);
        ASSERT_EQ(resultBoxes, n) << "exercise " << n << " ended without its result box";
        ASSERT_EQ(windows.text(Form2Controls::ErrorsLabel).toStdString(), "0") << "exercise " << n;
        if (n == WarmUpExercises)
            afterWarmUp = residentKiB();
    }
    const qint64 atEnd = residentKiB();
    RecordProperty("rss_kib_after_warm_up", int(afterWarmUp));
    RecordProperty("rss_kib_at_end", int(atEnd));
    EXPECT_TRUE(errorBoxes.isEmpty()) << errorBoxes.join(u'|').toStdString();
    QFile log(directory.filePath(QStringLiteral("Rezyltat.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("\r\n\r\n"), SoakExercises) << "one record per exercise";
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer's quarantine holds freed memory back on purpose; LeakSanitizer judges there.
    EXPECT_LE(atEnd - afterWarmUp, AllowedGrowthKiB);
#endif
}

}  // namespace
