// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnsiText.h"
#include "KeyHalfButton.h"
#include "KeyLog.h"
#include "KeyMapView.h"
#include "LogFile.h"
#include "ProgressWindow.h"

#include <QFile>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

// A key log beside the results log, written by the trainer's own writer.
struct KeysWindow {
    // The window's now.
    static inline const QDateTime Now{QDate(2024, 12, 14), QTime(18, 0, 0)};

    // Stands before the window because members are destroyed in reverse order: the window goes
    // first, while the temporary folder it was opened on still exists.
    LogFile log;
    std::unique_ptr<ProgressWindow> window;

    KeysWindow()
    {
        // Put in the folder the window is later opened on, so it is there before open() runs;
        // AnsiText turns the text into the bytes that are stored.
        QFile help(log.directory.filePath(QStringLiteral("help.txt")));
        EXPECT_TRUE(help.open(QIODevice::WriteOnly));
        help.write(AnsiText::Encode(QStringLiteral("#1\r\n2.0\r\n1.8\r\n1.6\r\n1.4\r\n1.2\r\n1.0\r\n0.9\r\n0.8\r\n0.7\r\n0.6\r\n")));
    }

    QString keyLogPath() const { return log.directory.filePath(QStringLiteral("Klavishi.jsonl")); }
    void append(const KeyLogRecord& exercise) const { KeyLog(keyLogPath()).append(exercise); }
    void appendBytes(const QByteArray& bytes) const
    {
        QFile file(keyLogPath());
        // A failed assertion leaves this method alone, and the calling test runs on with the log
        // unchanged.
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    ProgressWindow& open()
    {
        window = std::make_unique<ProgressWindow>(log.directory.path(), [] { return Now; }, LogFile::Russian);
        return *window;
    }
    // Needs open() first, since the window is null until then. It stands in for a file watcher:
    // what append() wrote is taken up here.
    void update() const { window->data().keysFollower().update(); }

    template <class T = QLabel>
    T* find(const char* name) const { return window->findChild<T*>(QLatin1String(name)); }
    QString label(const char* name) const { return find(name)->text(); }
    // On the key page, whichever tab is chosen.
    bool shown(const char* name) const { return find<QWidget>(name)->isVisibleTo(find<QWidget>("keys")); }
    QString keyCell(int row, int column) const
    {
        return find<QTableView>("keyTable")->model()->index(row, column).data().toString();
    }
    int keyRows() const { return find<QTableView>("keyTable")->model()->rowCount(); }
    KeyHalfButton* half(char16_t shown) const
    {
        for (KeyHalfButton* button : find<KeyMapView>("keyMap")->halves()) {
            // The character must belong to a key half, as the result of Of() is dereferenced
            // unchecked.
            if (button->half() == *KeyHalf::Of(QChar(shown)))
                return button;
        }
        // No button stands for that half, so callers have to check for null.
        return nullptr;
    }
};
