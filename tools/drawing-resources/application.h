// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef DRAWING_RESOURCES_APPLICATION_H
#define DRAWING_RESOURCES_APPLICATION_H

// The tool's application object. Every command starts on a QCoreApplication,
// which needs no platform plugin; a command that paints (render) swaps it
// for a QGuiApplication once its arguments are known to be good, so that a
// bad argument or --help never starts the GUI platform.

namespace cm_tool {

// Builds the QCoreApplication; argc and argv must outlive it.
void startApplication(int &argc, char **argv);

// Destroys the application object; main() calls it before returning, since
// Qt's objects must not outlive main() (a static one would be torn down
// after Qt's own thread storage).
void stopApplication();

// Replaces the QCoreApplication with a QGuiApplication on the offscreen
// platform (unless QT_QPA_PLATFORM names another): painting text needs
// fonts, not a display.
void startGuiApplication();

} // namespace cm_tool

#endif
