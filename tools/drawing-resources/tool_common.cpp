#include "tool_common.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QMetaEnum>

#include <cstdio>

namespace drawing_resources {

QTextStream &standardOutput()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &standardError()
{
    static QTextStream stream(stderr);
    return stream;
}

QStringList builtInCategoryKeys()
{
    QStringList keys{QStringLiteral("lines")};
    for (int i = 1; i <= 55; ++i)
        keys << QStringLiteral("lib%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 1; i <= 6; ++i)
        keys << QStringLiteral("usericon%1").arg(i);
    keys << QStringLiteral("supercomponent");
    for (int i = 1; i <= 9; ++i)
        keys << QStringLiteral("supercomponent%1").arg(i);
    return keys;
}

QStringList entryNames(const QDomDocument &doc, const QString &sectionTag,
                       const QString &entryTag)
{
    QStringList names;
    const QDomElement section = doc.elementsByTagName(sectionTag).item(0).toElement();
    if (section.isNull())
        return names;
    const QDomNodeList entries = section.elementsByTagName(entryTag);
    for (int i = 0; i < entries.size(); ++i) {
        const QString name = entries.item(i).toElement().attribute(QStringLiteral("NAME"));
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QString colourText(const QColor &colour)
{
    return colour.name(QColor::HexRgb);
}

QString penStyleName(Qt::PenStyle penStyle)
{
    const char *name = QMetaEnum::fromType<Qt::PenStyle>().valueToKey(int(penStyle));
    return name ? QString::fromLatin1(name) : QString::number(int(penStyle));
}

QString helpText(const QCommandLineParser &parser, const QString &programName)
{
    QString text = parser.helpText();
    const QString executable = QCoreApplication::arguments().value(0);
    const QString usage = QStringLiteral("Usage: ");
    if (text.startsWith(usage + executable))
        text.replace(usage.size(), executable.size(), programName);
    return text;
}

} // namespace drawing_resources
