// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextViewAccessible.h"

#include "TextView.h"

// Presents a TextView to assistive tools as a read-only, single-line text. It keeps no copy of the
// text: each question about content, caret or geometry goes through view() to the widget, so the
// answer matches the line current at that moment. Offsets are character indexes into that line and
// start again from 0 when the next line becomes current. InstallTextViewAccessible registers the
// factory through which Qt obtains these objects.
TextViewAccessible::TextViewAccessible(TextView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

void* TextViewAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The class has two interface bases, so the cast must name the text one before the pointer
    // becomes void*; a bare `this` would point at the wrong base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextViewAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name: return QStringLiteral("Текст");
    case QAccessible::Value: return line();
    default: return QAccessibleWidget::text(t);
    }
}

QAccessible::State TextViewAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.multiLine = false;
    return state;
}

void TextViewAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
}

int TextViewAccessible::cursorPosition() const
{
    return int(view()->caret());
}

QString TextViewAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: 2 and 5 give mid(2, 3), the characters 2, 3 and 4.
    return line().mid(startOffset, endOffset - startOffset);
}

int TextViewAccessible::characterCount() const
{
    return int(line().size());
}

QRect TextViewAccessible::characterRect(int offset) const
{
    const QRect local = view()->characterRect(offset).toAlignedRect();
    return QRect(view()->mapToGlobal(local.topLeft()), local.size());
}

int TextViewAccessible::offsetAtPoint(const QPoint& point) const
{
    return int(view()->characterAt(view()->mapFromGlobal(point)));
}

QString TextViewAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // The text has no attributes of its own: one run over it all.
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

const TextView* TextViewAccessible::view() const
{
    return static_cast<const TextView*>(widget());
}

QString TextViewAccessible::line() const
{
    return view()->typing().currentText();
}

namespace {

QAccessibleInterface* TextViewFactory(const QString& className, QObject* object)
{
    // Qt tries the class names up the inheritance chain, so a subclass of TextView gets here too;
    // nullptr lets it go on looking.
    if (className == QLatin1String("TextView") && object && object->isWidgetType())
        return new TextViewAccessible(static_cast<TextView*>(object));
    return nullptr;
}

}  // namespace

void InstallTextViewAccessible()
{
    // A static local is initialised once, which keeps later calls from registering the factory
    // again.
    static const bool installed = (QAccessible::installFactory(TextViewFactory), true);
    Q_UNUSED(installed);
}
