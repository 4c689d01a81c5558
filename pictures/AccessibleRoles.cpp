// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

#include <mutex>

namespace {

// Carries the role a widget shows to screen readers when its class does not give the right one.
constexpr const char* RoleProperty = "accessibleRole";
// Set while a hint's announcement waits for the end of the turn.
constexpr const char* PendingProperty = "accessibleAnnouncementPending";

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

// Qt's AT-SPI bridge drops alert events, but a screen reader speaks an object in the notification
// role whenever it starts showing: that is how a hint label is announced.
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

// A window is shown with the hints of the previous character and gets the new ones a moment later,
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

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    installAccessibilityHooks();
    widget->setProperty(RoleProperty, int(role));
    // Qt may have made the widget's interface while it was being built; a stale one is dropped so
    // the next query goes through the factory.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
