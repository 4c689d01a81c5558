// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

// A window with one label: what any Qt Widgets program costs to start, to sit idle, to show a
// key press (the label shows the last key) and, with --clock, to run a clock of tenths of a
// second in the label, as the trainer's exercise window does.
class MinimalWindow : public QWidget {
public:
    MinimalWindow() : label_(QStringLiteral("Minimal"), this)
    {
        setWindowTitle(QStringLiteral("Minimal"));
        resize(364, 224);
        label_.setGeometry(16, 16, 60, 20);
        setFocusPolicy(Qt::StrongFocus);
    }

    void runClock()
    {
        auto* clock = new QTimer(this);
        clock->setTimerType(Qt::PreciseTimer);
        connect(clock, &QTimer::timeout, this, [this] { label_.setText(QString::number(++tenths_ / 10.0, 'f', 1)); });
        clock->start(100);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { label_.setText(event->text() + QString::number(++keys_)); }

private:
    QLabel label_;
    int tenths_ = 0;
    int keys_ = 0;
};

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    MinimalWindow window;
    if (QApplication::arguments().contains(QStringLiteral("--clock")))
        window.runClock();
    window.show();
    return QApplication::exec();
}
