// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "edit_target.h"

#include "command_line.h"
#include "file_reading.h"
#include "tool_common.h"

#include "COMDrawingResources.h"

#include <QCoreApplication>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace drawing_resources {

struct EditTargetText
{
    Q_DECLARE_TR_FUNCTIONS(EditTarget)
};

EditTarget::EditTarget(const CommandLine &commandLine)
    : m_commandLine(commandLine)
    , m_given(commandLine.file())
{
    m_path = m_given.isEmpty() ? userResourcesPath() : m_given;
    const QFileInfo info(m_path);
    if (info.exists() && !info.isFile()) {
        commandLine.usageError(EditTargetText::tr("%1: is not a regular file").arg(m_path));
        return;
    }
    QString error;
    m_registry = registryWithFile(m_given, &error);
    if (!m_registry)
        commandLine.failure(error);
}

bool EditTarget::exists() const
{
    return QFileInfo::exists(m_path);
}

namespace {

QString documentVersion()
{
    return QStringLiteral("drawing-resources " DRAWING_RESOURCES_VERSION);
}

} // namespace

bool EditTarget::load(QDomDocument *doc) const
{
    const ResourcesRead read = readResources(m_path);
    if (read.outcome == ResourcesRead::Missing) {
        m_registry->initDocumentTree(*doc, documentVersion());
        return true;
    }
    if (read.isRead()) {
        *doc = read.document;
        return true;
    }
    m_commandLine.failure(describeRead(
        m_path, read,
        EditTargetText::tr("it is left unchanged (see '%1 check')").arg(programName())));
    return false;
}

bool EditTarget::store(QDomDocument &doc) const
{
    const QString cannotWrite = EditTargetText::tr("cannot write %1").arg(m_path);
    if (m_given.isEmpty()) {
        if (m_registry->writeResourcesFile(doc))
            return true;
        m_commandLine.failure(cannotWrite);
        return false;
    }
    // The registry writes its stand-in file by the library's rules (UTF-8,
    // the size limit, nothing a reader would refuse); those bytes then
    // replace the given file, as atomically as the library's own write.
    const QFileInfo target(m_path);
    if ((target.exists() && !target.isWritable()) || !m_registry->writeResourcesFile(doc)) {
        m_commandLine.failure(cannotWrite);
        return false;
    }
    QFile written(m_registry->getResourcesFilePath());
    if (!written.open(QIODevice::ReadOnly)) {
        m_commandLine.failure(cannotWrite);
        return false;
    }
    const QByteArray bytes = written.readAll();
    QSaveFile file(m_path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        m_commandLine.failure(
            EditTargetText::tr("cannot write %1: %2").arg(m_path, file.errorString()));
        return false;
    }
    return true;
}

namespace {

// Attributes sorted by name: Qt's DOM keeps them in a hash, so the same
// element may list them in another order after an edit.
void appendCanonical(const QDomNode &node, QString *text)
{
    if (node.isElement()) {
        const QDomElement element = node.toElement();
        QStringList attributes;
        const QDomNamedNodeMap map = element.attributes();
        for (int i = 0; i < map.size(); ++i)
            attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
        attributes.sort();
        *text += QLatin1Char('<') + element.tagName() + QLatin1Char(' ')
            + attributes.join(QLatin1Char(' ')) + QLatin1Char('>');
    } else if (!node.isDocument()) {
        // Text, comments, processing instructions and the doctype as Qt
        // writes them.
        QString written;
        QTextStream stream(&written);
        node.save(stream, 0);
        *text += written;
        return;
    }
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        appendCanonical(child, text);
    *text += QLatin1String("</>");
}

} // namespace

QString documentText(const QDomDocument &doc)
{
    // The reader allows no more than 256 levels, so recursion is bounded.
    QString text;
    appendCanonical(doc, &text);
    return text;
}

} // namespace drawing_resources
