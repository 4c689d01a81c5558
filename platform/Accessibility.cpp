// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "AccessibleTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <array>
#include <mutex>

namespace {

// Carries the role a widget shows to screen readers when its class does not give the right one.
constexpr const char* RoleProperty = "accessibleRole";
// Set while a hint's announcement waits for the end of the turn.
constexpr const char* PendingProperty = "accessibleAnnouncementPending";

// Qt's AT-SPI bridge drops alert events, but a screen reader speaks an object in the notification
// role whenever it starts showing: that is how a hint label is announced.
constexpr std::array qtRoles{
    QAccessible::NoRole,
    QAccessible::Graphic,
    QAccessible::Animation,
    QAccessible::Notification,
};

QAccessible::Role qtRoleOf(AccessibleRole role)
{
    return qtRoles[std::size_t(role)];
}

// A widget in a role of our choosing; a label keeps its text as its name.
class RoledWidget : public QAccessibleWidget {
public:
    RoledWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = qobject_cast<const QLabel*>(widget());
        if (t == QAccessible::Name && label && label->accessibleName().isEmpty())
            return label->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* roledWidgetFactory(const QString&, QObject* object)
{
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid() || !object->isWidgetType())
        return nullptr;
    return new RoledWidget(static_cast<QWidget*>(object), QAccessible::Role(role.toInt()));
}

void setRole(QWidget* widget, AccessibleRole role)
{
    if (role == AccessibleRole::Own)
        return;
    widget->setProperty(RoleProperty, int(qtRoleOf(role)));
    // Qt may have made the widget's interface while it was being built; a stale one is dropped so
    // the next query goes through the factory.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != qtRoleOf(role))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

bool isAnnouncement(const QObject* object)
{
    return object && object->property(RoleProperty).toInt() == QAccessible::Notification;
}

QAccessible::UpdateHandler nextUpdateHandler = nullptr;
void settleAnnouncements(QAccessibleEvent* event);

// Passes an event on to the handler before ours, or to the platform's bridge when there is none.
void forward(QAccessibleEvent* event)
{
    if (nextUpdateHandler) {
        nextUpdateHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(settleAnnouncements);
}

// A window is shown with the hints of the previous exercise and gets the new ones a moment later,
// in the same turn of the event loop: a hint is announced only if it is still showing after that
// turn, so a screen reader never reads out a stale "Rus".
void settleAnnouncements(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::ObjectShow || !isAnnouncement(event->object())) {
        forward(event);
        return;
    }
    // One announcement per turn, however often the hint was shown in it.
    QObject* hint = event->object();
    if (hint->property(PendingProperty).toBool())
        return;
    hint->setProperty(PendingProperty, true);
    QTimer::singleShot(0, hint, [hint] {
        hint->setProperty(PendingProperty, false);
        if (!static_cast<QWidget*>(hint)->isVisible())
            return;
        QAccessibleEvent shown(hint, QAccessible::ObjectShow);
        forward(&shown);
    });
}

// The roles of our choosing and the settled announcements, for every window of the program.
void installAccessibilityHooks()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QAccessible::installFactory(roledWidgetFactory);
        nextUpdateHandler = QAccessible::installUpdateHandler(settleAnnouncements);
    });
}

// An edit's name is what it shows; Qt would name it after its group box instead.
void nameAfterText(QLineEdit* edit)
{
    edit->setAccessibleName(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, &QWidget::setAccessibleName);
}

void apply(const AccessibleText& row, QWidget* widget)
{
    if (*row.name)
        widget->setAccessibleName(QString::fromUtf8(row.name));
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        nameAfterText(edit);
    widget->setAccessibleDescription(QString::fromUtf8(row.description));
    setRole(widget, row.role);
}

}  // namespace

void ApplyAccessibility(FormId form, const std::function<QWidget*(ControlRef)>& widgetOf)
{
    installAccessibilityHooks();
    for (const AccessibleText& row : AccessibleTexts()) {
        if (row.control.form == form)
            apply(row, widgetOf(row.control));
    }
}

void DescribeAccessibly(ControlRef control, QWidget* widget, const QString& description)
{
    const auto rows = AccessibleTexts();
    const auto row = std::ranges::find(rows, control, &AccessibleText::control);
    const bool own = description.isEmpty() && row != rows.end();
    widget->setAccessibleDescription(own ? QString::fromUtf8(row->description) : description);
}
