// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>

// A window with one label: what any Qt Widgets program costs to start.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QLabel window(QStringLiteral("Minimal"));
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(364, 224);
    window.show();
    return QApplication::exec();
}
