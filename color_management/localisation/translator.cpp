// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"
#include "localisation/catalogs_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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

void removeTranslator(QPointer<QTranslator> &slot)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot;
    }
}

QString qtTranslationsPath()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

bool cm_localisation::installCatalog(const QString &catalog, const QLocale &locale,
                                     QPointer<QTranslator> &slot, QString *language)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    removeTranslator(slot);

    // The application deletes the translator along with itself; the
    // QPointer then reads null.
    auto *translator = new QTranslator(application);
    const QStringList languages = locale.uiLanguages();
    for (QString candidate : languages) {
        candidate.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(candidate))
            break;
        // load() also tries the name with its last "_XX" parts cut off, so
        // "de_AT" finds the German catalog.
        if (translator->load(catalog + QLatin1Char('_') + candidate, catalogDirectory())) {
            QCoreApplication::installTranslator(translator);
            slot = translator;
            if (language)
                *language = candidate;
            return true;
        }
    }
    delete translator;
    return false;
}

bool cm_localisation::installQtCatalog(const QString &language, QPointer<QTranslator> &slot)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return false;
    removeTranslator(slot);
    if (language.isEmpty())
        return false;
    auto *translator = new QTranslator(application);
    // Debian ships these apart from Qt (qttranslations5-l10n,
    // qt6-translations-l10n); without them Qt's texts stay English.
    if (!translator->load(QStringLiteral("qtbase_") + language, qtTranslationsPath())) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    slot = translator;
    return true;
}

bool COMDrawingResources::installTranslator(const QLocale &locale)
{
    registerTranslationResources();
    static QPointer<QTranslator> installed;
    static QPointer<QTranslator> qtInstalled;
    QString language;
    const bool found = cm_localisation::installCatalog(QStringLiteral("color_management"), locale,
                                                       installed, &language);
    // Qt's own texts in the same language, or in none when English is wanted.
    cm_localisation::installQtCatalog(language, qtInstalled);
    return found;
}
