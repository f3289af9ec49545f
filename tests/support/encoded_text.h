// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#ifndef CM_ENCODED_TEXT_H
#define CM_ENCODED_TEXT_H

// Test files in encodings other than UTF-8, the same bytes on Qt 5 and
// Qt 6: Qt 6 has no QTextCodec in QtCore, and its QStringEncoder writes a
// byte-order mark only when asked to.

#include <QByteArray>
#include <QString>
#include <QTest>
#include <QtGlobal>
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QTextCodec>
#else
#include <QStringConverter>
#include <QStringEncoder>
#endif

namespace cm_test {

enum class ByteOrderMark { Without, With };

// The text in the encoding of that name, led by a byte-order mark when
// asked for (the UTF encodings only have one). Fails the running test when
// Qt knows no such encoding: beyond the UTF ones and ISO-8859-1, Qt 6 knows
// the names only when it is built with ICU.
inline QByteArray encoded(const QString &text, const char *encoding,
                          ByteOrderMark bom = ByteOrderMark::Without)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTextCodec *codec = QTextCodec::codecForName(encoding);
    if (codec) {
        QTextCodec::ConverterState state(bom == ByteOrderMark::With ? QTextCodec::DefaultConversion
                                                                    : QTextCodec::IgnoreHeader);
        return codec->fromUnicode(text.constData(), text.size(), &state);
    }
#else
    QStringEncoder encoder(encoding,
                           bom == ByteOrderMark::With ? QStringConverter::Flag::WriteBom
                                                      : QStringConverter::Flag::Default);
    if (encoder.isValid()) {
        const QByteArray bytes = encoder.encode(text);
        return bytes;
    }
#endif
    QTest::qFail(qPrintable(QStringLiteral("Qt knows no encoding %1").arg(QLatin1String(encoding))),
                 __FILE__, __LINE__);
    return QByteArray();
}

} // namespace cm_test

#endif
