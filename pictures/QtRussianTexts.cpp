// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtRussianTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

void InstallQtRussianTexts(QTranslator& translator)
{
    // Qt keeps only the pointer and searches the translator installed last first, so these texts
    // win over earlier ones.
    if (translator.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}
