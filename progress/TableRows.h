// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTableView;

// Keeps a table at least `rows` rows of its default height tall, with its header, its frame and a
// scroll bar below; its own scroll bar shows the rest.
void ShowRowsAtLeast(QTableView* table, int rows);
