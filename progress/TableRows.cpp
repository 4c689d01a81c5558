// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableRows.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

// Adds up header, five rows, scroll bar and both frame edges once, so fonts and row height must be
// set before.
void KeepFiveRows(QTableView* table)
{
    constexpr int Rows = 5;
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            Rows * table->verticalHeader()->defaultSectionSize() +
                            table->horizontalScrollBar()->sizeHint().height() + 2 * table->frameWidth());
}
