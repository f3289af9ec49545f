// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"
#include "localisation/catalogs_p.h"

#include <QCoreApplication>
#include <QStringList>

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

// The source texts are English: a language list that names English before
// any language that has a catalog wants them as they are.
bool isEnglish(const QString &language)
{
    return language == QLatin1String("C") || language == QLatin1String("en")
        || language.startsWith(QLatin1String("en_"));
}

} // namespace

bool cm_localisation::installCatalog(const QString &catalog, const QLocale &locale,
                                     QPointer<QTranslator> &slot)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }

    // The application deletes the translator along with itself; the
    // QPointer then reads null.
    auto *translator = new QTranslator(application);
    const QStringList languages = locale.uiLanguages();
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(language))
            break;
        // load() also tries the name with its last "_XX" parts cut off, so
        // "de_AT" finds the German catalog.
        if (translator->load(catalog + QLatin1Char('_') + language, catalogDirectory())) {
            QCoreApplication::installTranslator(translator);
            slot = translator;
            return true;
        }
    }
    delete translator;
    return false;
}

bool COMDrawingResources::installTranslator(const QLocale &locale)
{
    registerTranslationResources();
    static QPointer<QTranslator> installed;
    return cm_localisation::installCatalog(QStringLiteral("color_management"), locale, installed);
}
