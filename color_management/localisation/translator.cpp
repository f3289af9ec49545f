// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The compiled catalogs are built into the library as Qt resources
// (translations/CMakeLists.txt), so this works wherever the library lies,
// in the build tree or under any install prefix. Q_INIT_RESOURCE has to
// stand outside a namespace; calling it also keeps the resource object in
// programs that link the static archive.
static void registerTranslationResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(color_management_translations);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

const char kCatalogDirectory[] = ":/color_management/translations";

// The one translator that this library installs. QPointer: the application
// deletes it along with itself when it was made the parent.
QPointer<QTranslator> &installedTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

// The source texts are English: a language list that names English before
// any language that has a catalog wants them as they are.
bool isEnglish(const QString &language)
{
    return language == QLatin1String("C") || language == QLatin1String("en") ||
           language.startsWith(QLatin1String("en_"));
}

} // namespace

bool COMDrawingResources::installTranslator(const QLocale &locale)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    registerTranslationResources();

    QPointer<QTranslator> &current = installedTranslator();
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
    }

    auto *translator = new QTranslator(application);
    const QStringList languages = locale.uiLanguages();
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(language))
            break;
        // load() also tries the name with its last "_XX" parts cut off, so
        // "de_AT" finds the German catalog.
        if (translator->load(QStringLiteral("color_management_") + language,
                             QLatin1String(kCatalogDirectory))) {
            QCoreApplication::installTranslator(translator);
            current = translator;
            return true;
        }
    }
    delete translator;
    return false;
}
