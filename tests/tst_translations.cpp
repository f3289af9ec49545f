// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// The shipped catalogs: installTranslator picks the user's language and
// replaces its earlier choice, every line type's display text has a German
// and a French translation, and the tool and the editor show the texts in
// the language that their environment asks for.

#include "COMDrawingResources.h"
#include "child_process.h"
#include "defaults/builtin_tables_p.h"
#include "test_main.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QXmlStreamReader>

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { COMDrawingResources::installTranslator(QLocale::c()); }

    void installTranslator_data();
    void installTranslator();
    void everyDisplayTextTranslated_data();
    void everyDisplayTextTranslated();
    void catalogFinished_data();
    void catalogFinished();
    void toolFollowsLocale_data();
    void toolFollowsLocale();
    void editorHelpFollowsLocale_data();
    void editorHelpFollowsLocale();
};

void TestTranslations::installTranslator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("hflow");

    const QString german = QStringLiteral("Hydraulikleitung");
    const QString french = QStringLiteral("Conduite hydraulique");
    const QString english = QStringLiteral("Hydraulic pipe");
    QTest::newRow("de_DE") << "de_DE" << true << german;
    QTest::newRow("de_AT, no catalog of its own") << "de_AT" << true << german;
    QTest::newRow("fr_FR") << "fr_FR" << true << french;
    QTest::newRow("fr_CA") << "fr_CA" << true << french;
    QTest::newRow("en_US") << "en_US" << false << english;
    QTest::newRow("C") << "C" << false << english;
    QTest::newRow("ja_JP, no catalog") << "ja_JP" << false << english;
}

void TestTranslations::installTranslator()
{
    QFETCH(QString, locale);
    QFETCH(bool, installed);
    QFETCH(QString, hflow);

    // Each call replaces what the one before installed.
    QVERIFY(COMDrawingResources::installTranslator(QLocale(QStringLiteral("de_DE"))));
    QCOMPARE(COMDrawingResources::installTranslator(QLocale(locale)), installed);
    QCOMPARE(COMDrawingResources::getLineTypeDesc(QStringLiteral("hflow")), hflow);
    // Keys stay keys in every language.
    QCOMPARE(COMDrawingResources::getLineTypeDesc(QStringLiteral("nosuchtype")),
             QStringLiteral("nosuchtype"));
}

void TestTranslations::everyDisplayTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

void TestTranslations::everyDisplayTextTranslated()
{
    QFETCH(QString, language);

    // Registers the built-in catalogs with Qt's resource system.
    COMDrawingResources::installTranslator(QLocale::c());
    QTranslator catalog;
    QVERIFY(catalog.load(QStringLiteral("color_management_") + language,
                         QStringLiteral(":/color_management/translations")));
    for (std::size_t i = 0; i < cm_defaults::kLineTypeCount; ++i) {
        const char *text = cm_defaults::kLineTypes[i].displayText;
        QVERIFY2(!catalog.translate("COMDrawingResources", text).isEmpty(), text);
    }
}

void TestTranslations::catalogFinished_data()
{
    everyDisplayTextTranslated_data();
}

// Every text that lupdate found in the sources has its translation: an
// unfinished or empty message would show in English among the translated.
void TestTranslations::catalogFinished()
{
    QFETCH(QString, language);

    QFile file(QStringLiteral(CM_TRANSLATIONS_DIR "/color_management_") + language
               + QStringLiteral(".ts"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader ts(&file);
    QString context;
    QString source;
    int messages = 0;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("name")) {
            context = ts.readElementText();
        } else if (ts.name() == QLatin1String("source")) {
            source = ts.readElementText();
        } else if (ts.name() == QLatin1String("translation")) {
            ++messages;
            const QString where = context + QStringLiteral(": ") + source;
            QVERIFY2(ts.attributes().value(QLatin1String("type")).isEmpty(), qPrintable(where));
            const QString text = ts.readElementText(QXmlStreamReader::IncludeChildElements);
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where));
        }
    }
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    QVERIFY(messages >= int(cm_defaults::kLineTypeCount));
}

void TestTranslations::toolFollowsLocale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent");

    const QString german = QStringLiteral("Hydraulikleitung");
    const QString french = QStringLiteral("Conduite hydraulique");
    const QString english = QStringLiteral("Hydraulic pipe");
    QTest::newRow("LANG=de_DE.UTF-8")
        << QStringList {QStringLiteral("LANG=de_DE.UTF-8")} << german << english;
    QTest::newRow("LANGUAGE=de:en")
        << QStringList {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de:en")}
        << german << english;
    QTest::newRow("LC_ALL=fr_FR.UTF-8 over LANG=de_DE.UTF-8")
        << QStringList {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LC_ALL=fr_FR.UTF-8")}
        << french << german;
    QTest::newRow("LANG=C") << QStringList {QStringLiteral("LANG=C")} << english << german;
    QTest::newRow("LANG=C.UTF-8") << QStringList {QStringLiteral("LANG=C.UTF-8")} << english
                                  << german;
}

void TestTranslations::toolFollowsLocale()
{
#ifndef CM_DRAWING_RESOURCES_TOOL
    QSKIP("built without the drawing-resources tool");
#else
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    QFETCH(QString, absent);

    cm_test::ChildOptions options;
    options.unset = QStringList {QStringLiteral("LANG"), QStringLiteral("LANGUAGE"),
                                 QStringLiteral("LC_ALL"), QStringLiteral("LC_MESSAGES")};
    for (const QString &setting : environment) {
        const int equals = setting.indexOf(QLatin1Char('='));
        options.environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    const cm_test::ChildRun run = cm_test::runChild(QStringLiteral(CM_DRAWING_RESOURCES_TOOL),
                                                    {QStringLiteral("show")}, options);
    QVERIFY2(run.succeeded(), qPrintable(run.diagnosis()));
    const QString output = QString::fromUtf8(run.output);
    QVERIFY2(output.contains(expected), qPrintable(output));
    QVERIFY2(!output.contains(absent), qPrintable(output));
    QCOMPARE(QString::fromUtf8(run.errors), QString());
#endif
}

void TestTranslations::editorHelpFollowsLocale_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent");
    QTest::addColumn<QString>("qtText");

    const QString german = QStringLiteral("Eine zu bearbeitende Ressourcendatei.");
    const QString english = QStringLiteral("A resources file to edit.");
    QTest::newRow("LANG=de_DE.UTF-8, LANGUAGE=de")
        << QStringList {QStringLiteral("LANG=de_DE.UTF-8"), QStringLiteral("LANGUAGE=de")} << german
        << english << QStringLiteral("de");
    QTest::newRow("LANG=C") << QStringList {QStringLiteral("LANG=C")} << english << german
                            << QString();
}

// The editor's help is translated before it has a window, and needs no
// display; Qt's own part of it ("Usage:", "Options:") follows where Qt's
// catalog for the language is installed.
void TestTranslations::editorHelpFollowsLocale()
{
#ifndef CM_EDITOR
    QSKIP("built without drawing-resources-editor");
#else
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    QFETCH(QString, absent);
    QFETCH(QString, qtText);

    cm_test::ChildOptions options;
    options.unset
        = QStringList {QStringLiteral("LANG"),           QStringLiteral("LANGUAGE"),
                       QStringLiteral("LC_ALL"),         QStringLiteral("LC_MESSAGES"),
                       QStringLiteral("DISPLAY"),        QStringLiteral("WAYLAND_DISPLAY"),
                       QStringLiteral("QT_QPA_PLATFORM")};
    for (const QString &setting : environment) {
        const int equals = setting.indexOf(QLatin1Char('='));
        options.environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    const cm_test::ChildRun run
        = cm_test::runChild(QStringLiteral(CM_EDITOR), {QStringLiteral("--help")}, options);
    QVERIFY2(run.succeeded(), qPrintable(run.diagnosis()));
    const QString output = QString::fromUtf8(run.output);
    QVERIFY2(output.contains(expected), qPrintable(output));
    QVERIFY2(!output.contains(absent), qPrintable(output));
    QCOMPARE(QString::fromUtf8(run.errors), QString());

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const QString qtCatalogs = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    const QString qtCatalogs = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
    if (qtText.isEmpty()) {
        QVERIFY2(output.startsWith(QLatin1String("Usage: ")), qPrintable(output));
    } else if (QFile::exists(
                   QDir(qtCatalogs)
                       .filePath(QStringLiteral("qtbase_") + qtText + QStringLiteral(".qm")))) {
        // Qt's own translation of the help's first word.
        QTranslator qtCatalog;
        QVERIFY(qtCatalog.load(QStringLiteral("qtbase_") + qtText, qtCatalogs));
        const QString usage = qtCatalog.translate("QCommandLineParser", "Usage: %1");
        QVERIFY(!usage.isEmpty());
        QVERIFY2(output.startsWith(usage.arg(QStringLiteral("drawing-resources-editor"))),
                 qPrintable(output));
    }
#endif
}

CM_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
