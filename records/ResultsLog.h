// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The results log, DataDir + "Rezyltat.txt": records are only ever appended, in Windows-1251 with
// CR LF line ends. Its failures are never reported and never affect the program.
class ResultsLog {
public:
    explicit ResultsLog(QString path);

    // Appends the lines as one record with a single write, on lines of its own even after a last
    // line that lacks its CR LF. A write that fails part way is undone, so the records before stay
    // as they were.
    void append(const QStringList& lines) const noexcept;

private:
    QString path_;
};
