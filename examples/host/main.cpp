// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include <COMDrawingResources.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>

// The host's own component library class; the library only passes pointers
// to it along, so a forward declaration is all a host needs.
class LIBLibrary;

void paintPipe(QPainter &painter, const QLineF &pipe)
{
    COMDrawingResources *resources = COMDrawingResources::getInstance();

    // The look of a line type: the user's, or the built-in one.
    if (const LINE_LOOK *look = resources->getLineLook(QStringLiteral("hflow")))
        painter.setPen(QPen(look->color, 2, look->penStyle));
    painter.drawLine(pipe);
}

void paintValve(QPainter &painter, const QRectF &icon)
{
    COMDrawingResources *resources = COMDrawingResources::getInstance();

    // A component's colour: register the component under its category once,
    // then ask by name. The pointer is the registry's own; never free it.
    resources->registerComp(QStringLiteral("Valve_01"), QStringLiteral("lib13"));
    if (const QColor *colour = resources->getComponentColor(QStringLiteral("Valve_01")))
        painter.fillRect(icon, *colour);
}

void followChanges(QWidget *diagram)
{
    COMDrawingResources *resources = COMDrawingResources::getInstance();

    // Repaint whenever a resources document sets a category colour...
    QObject::connect(resources, &COMDrawingResources::signalCategoryResourcesChanged, diagram,
                     [diagram](const QString &category, const QColor &colour) {
                         Q_UNUSED(category);
                         Q_UNUSED(colour);
                         diagram->update();
                     });
    // ...or a component library's colour changes.
    QObject::connect(resources, &COMDrawingResources::signalCategoryColorChanged, diagram,
                     [diagram](const LIBLibrary *library, const int &) {
                         Q_UNUSED(library);
                         diagram->update();
                     });
}

class Diagram : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintValve(painter, QRectF(20, 20, 40, 40));
        paintPipe(painter, QLineF(60, 40, 180, 40));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The line types' names in the user's language.
    COMDrawingResources::installTranslator();

    Diagram diagram;
    diagram.resize(200, 80);
    diagram.setWindowTitle(COMDrawingResources::getLineTypeDesc(QStringLiteral("hflow")));
    followChanges(&diagram);

    // --print: paint once, off screen, and print the colours that the
    // diagram was drawn in.
    if (app.arguments().contains(QStringLiteral("--print"))) {
        const QImage image = diagram.grab().toImage();
        std::printf("%s: valve %s, pipe %s\n", qPrintable(diagram.windowTitle()),
                    qPrintable(image.pixelColor(40, 40).name()),
                    qPrintable(image.pixelColor(120, 40).name()));
        return 0;
    }
    diagram.show();
    return app.exec();
}
