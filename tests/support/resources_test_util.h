// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_RESOURCES_TEST_UTIL_H
#define CM_RESOURCES_TEST_UTIL_H

// Small helpers for the resources file tests: the process's own resources
// file, raw file access, documents from text and a comparable dump of a
// document.

#include <QByteArray>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStringList>

#include <algorithm>

namespace cm_test {

// The resources file of the process's fresh home (see test_main.h).
inline QString userResourcesPath()
{
    return QDir(QDir::homePath()).filePath(QStringLiteral(".ZEBResources"));
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A document parsed from text; a null document when the text is not XML.
inline QDomDocument documentFrom(const QString &text)
{
    QDomDocument doc;
    if (!doc.setContent(text, false))
        return QDomDocument();
    return doc;
}

// Elements with their attributes in name order and their element children,
// e.g. "R[A=1,B=2](S[]())": equal for equal documents, whatever order the
// attributes were stored in.
inline QString dump(const QDomNode &node)
{
    QString text;
    if (node.isElement()) {
        const QDomNamedNodeMap attributes = node.attributes();
        QStringList pairs;
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            pairs << attribute.name() + QLatin1Char('=') + attribute.value();
        }
        std::sort(pairs.begin(), pairs.end());
        text = node.nodeName() + QLatin1Char('[') + pairs.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    QStringList children;
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            children << dump(child);
    }
    return text + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The names of an element's child elements, in order.
inline QStringList childTags(const QDomNode &parent)
{
    QStringList tags;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        tags << child.tagName();
    return tags;
}

// NAME of every element named tag anywhere in the document, in document
// order, whatever section it stands in.
inline QStringList entryNames(const QDomDocument &doc, const QString &tag)
{
    QStringList found;
    const QDomNodeList entries = doc.elementsByTagName(tag);
    for (int i = 0; i < entries.size(); ++i)
        found << entries.at(i).toElement().attribute(QStringLiteral("NAME"));
    return found;
}

} // namespace cm_test

#endif
