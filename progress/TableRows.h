// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTableView;

// However small the window, a table stays five rows of its default height tall, with its header,
// its frame and a scroll bar below: the page around it scrolls, and its own scroll bar shows the
// rest of its rows.
void KeepFiveRows(QTableView* table);
