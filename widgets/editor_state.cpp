// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "editor_state_p.h"

#include <QDomDocument>
#include <QDomElement>

namespace cm_editor {
namespace {

// The walk the registry makes when it lays a document over its tables:
// the first section element anywhere below the document, and every entry
// element below that section, in document order. The library has no call
// that reads a document's values without laying them on the one registry
// of the process, which a settings page must not do before Apply.
template<typename Visit> void forEachBelow(const QDomNode &root, const QString &name, Visit visit)
{
    QDomNode node = root.firstChild();
    while (!node.isNull()) {
        if (node.isElement() && node.nodeName() == name && !visit(node.toElement()))
            return;
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (node.nextSibling().isNull()) {
            node = node.parentNode();
            if (node.isNull() || node == root)
                return;
        }
        node = node.nextSibling();
    }
}

QDomElement firstBelow(const QDomNode &root, const QString &name)
{
    QDomElement found;
    forEachBelow(root, name, [&found](const QDomElement &element) {
        found = element;
        return false;
    });
    return found;
}

// Decimal, white space around it skipped, 0 when missing or not a number.
int number(const QDomElement &entry, const QString &attribute)
{
    bool ok = false;
    const int value = entry.attribute(attribute).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

QColor colour(const QDomElement &entry)
{
    const int red = number(entry, QStringLiteral("R"));
    const int green = number(entry, QStringLiteral("G"));
    const int blue = number(entry, QStringLiteral("B"));
    const auto inRange = [](int component) { return component >= 0 && component <= 255; };
    if (!inRange(red) || !inRange(green) || !inRange(blue))
        return QColor();
    return QColor(red, green, blue);
}

Qt::PenStyle penStyle(const QDomElement &entry)
{
    const int style = number(entry, QStringLiteral("PEN_STYLE"));
    if (style < 0 || style > Qt::MPenStyle)
        return Qt::NoPen;
    return static_cast<Qt::PenStyle>(style);
}

} // namespace

DocumentValues readDocumentValues(const QDomDocument &doc)
{
    DocumentValues values;
    const QString name = QStringLiteral("NAME");
    forEachBelow(firstBelow(doc, QStringLiteral("CATEGORY_COLOR")), QStringLiteral("CATEGORY"),
                 [&](const QDomElement &entry) {
                     const QString key = entry.attribute(name);
                     values.categories.insert(key, colour(entry));
                     if (values.categoryEntryCount[key]++ == 0)
                         values.categoryOrder.append(key);
                     return true;
                 });
    forEachBelow(firstBelow(doc, QStringLiteral("LINE_COLOR")), QStringLiteral("LINE"),
                 [&](const QDomElement &entry) {
                     const QString key = entry.attribute(name);
                     values.lines.insert(key, LineValue {colour(entry), penStyle(entry)});
                     if (values.lineEntryCount[key]++ == 0)
                         values.lineOrder.append(key);
                     return true;
                 });
    return values;
}

LineValue EditorState::line(const QString &key) const
{
    const LineEntry entry = pageLines.value(key);
    return entry ? *entry : builtInLines.value(key, LineValue {QColor(), Qt::NoPen});
}

QColor EditorState::category(const QString &key) const
{
    const CategoryEntry entry = pageCategories.value(key);
    return entry ? *entry : builtInCategories.value(key);
}

bool EditorState::lineDiffersFromBuiltIn(const QString &key) const
{
    return !hasBuiltInLine(key) || line(key) != builtInLines.value(key);
}

bool EditorState::categoryDiffersFromBuiltIn(const QString &key) const
{
    return !hasBuiltInCategory(key) || !sameColour(category(key), builtInCategories.value(key));
}

bool EditorState::modified() const
{
    for (const QString &key : lineKeys) {
        if (!sameEntry(pageLines.value(key), fileLines.value(key)))
            return true;
    }
    for (const QString &key : categoryKeys) {
        if (!sameEntry(pageCategories.value(key), fileCategories.value(key)))
            return true;
    }
    return false;
}

void EditorState::takeFileEntries()
{
    pageLines = fileLines;
    pageCategories = fileCategories;
}

void EditorState::takePageEntries()
{
    fileLines = pageLines;
    fileCategories = pageCategories;
}

} // namespace cm_editor
