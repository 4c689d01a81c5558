// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableRows.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

void ShowRowsAtLeast(QTableView* table, int rows)
{
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            rows * table->verticalHeader()->defaultSectionSize() +
                            table->horizontalScrollBar()->sizeHint().height() + 2 * table->frameWidth());
}
