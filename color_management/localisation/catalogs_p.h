// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_CATALOGS_P_H
#define CM_CATALOGS_P_H

// Private to color_management: not part of its installed interface. It may
// change or go from one version to the next without notice.

#include <QLocale>
#include <QPointer>
#include <QString>
#include <QTranslator>

namespace cm_localisation {

// Where translations/CMakeLists.txt puts the compiled catalogs among the
// Qt resources of the program that uses them.
inline QString catalogDirectory()
{
    return QStringLiteral(":/color_management/translations");
}

// Installs <catalog>_<language>.qm for the first of the locale's UI
// languages that has one, in place of the translator in slot (which it
// then holds). False, with nothing installed, when none has one, when the
// locale asks for English first (the source texts), or without a
// QCoreApplication. The catalog's resources must be registered
// (Q_INIT_RESOURCE) before. The language that had one goes to *language
// when given.
bool installCatalog(const QString &catalog, const QLocale &locale, QPointer<QTranslator> &slot,
                    QString *language = nullptr);

// Installs Qt's own catalog (qtbase_<language>.qm from Qt's translations
// folder) in place of the translator in slot, so that Qt's texts, such as
// QCommandLineParser's help and the dialog buttons, follow the catalog
// that installCatalog chose. An empty language, or a Qt without that
// catalog, leaves Qt's texts English: false, with nothing installed.
bool installQtCatalog(const QString &language, QPointer<QTranslator> &slot);

} // namespace cm_localisation

#endif
