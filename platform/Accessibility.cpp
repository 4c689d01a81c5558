// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "AccessibleRoles.h"
#include "AccessibleTexts.h"

#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

// The table's roles as Qt's; a notification is an announcement (see SetAccessibleRole).
constexpr std::array qtRoles{
    QAccessible::NoRole,
    QAccessible::Graphic,
    QAccessible::Animation,
    QAccessible::Notification,
};

void setRole(QWidget* widget, AccessibleRole role)
{
    // The role's value is its index in qtRoles, so the array must keep the enumeration's order.
    // Own leaves the widget the role Qt gives it.
    if (role != AccessibleRole::Own)
        SetAccessibleRole(widget, qtRoles[std::size_t(role)]);
}

// An edit's name is what it shows; Qt would name it after its group box instead.
void nameAfterText(QLineEdit* edit)
{
    // The signal reports later changes only, so the text already there is set first.
    edit->setAccessibleName(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, &QWidget::setAccessibleName);
}

void apply(const AccessibleText& row, QWidget* widget)
{
    // A row with an empty name leaves the naming to Qt, except for a line edit, which follows its
    // text.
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
    for (const AccessibleText& row : AccessibleTexts()) {
        // widgetOf is asked only for this form's rows, so other windows' controls are never looked
        // up.
        if (row.control.form == form)
            apply(row, widgetOf(row.control));
    }
}

void DescribeAccessibly(ControlRef control, QWidget* widget, const QString& description)
{
    const auto rows = AccessibleTexts();
    const auto row = std::ranges::find(rows, control, &AccessibleText::control);
    // With an empty description and no row for the control, the empty text is set, which clears an
    // earlier description.
    const bool own = description.isEmpty() && row != rows.end();
    widget->setAccessibleDescription(own ? QString::fromUtf8(row->description) : description);
}
