// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

// Qt's own texts (the buttons of its boxes, the file dialog) in Russian, as every other text of
// the programs: loads Qt's Russian translations into the translator, which must outlive the
// application's event loop, and installs it; without them Qt's texts stay English.
void InstallQtRussianTexts(QTranslator& translator);
