// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

// drawing-resources-editor: edit the drawing resources in a window.
// Exit status 0, or 2 for a bad argument.

#include "editor_window.h"

#include <COMResourcesEditor.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("drawing-resources-editor"));
    QApplication::setApplicationVersion(QStringLiteral(DRAWING_RESOURCES_EDITOR_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate(
        "main", "Edit the drawing resources: your $HOME/.ZEBResources unless FILE is given."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QApplication::translate("main", "A resources file to edit."),
                                 QStringLiteral("[FILE]"));
    if (!parser.parse(QApplication::arguments())) {
        QTextStream(stderr) << "drawing-resources-editor: " << parser.errorText()
                            << QApplication::translate("main", " (try --help)") << '\n';
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "drawing-resources-editor " << QApplication::applicationVersion()
                            << '\n';
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        QTextStream(stderr) << QApplication::translate(
            "main", "drawing-resources-editor: one FILE at most (try --help)\n");
        return 2;
    }

    EditorWindow window;
    if (!files.isEmpty())
        window.editor()->setResourcesFilePath(QFileInfo(files.first()).absoluteFilePath());
    window.show();
    return app.exec();
}
