#ifndef CM_QT_COMPAT_H
#define CM_QT_COMPAT_H

// Where Qt 5 and Qt 6 would give the library different results, the
// difference is settled here, once, and both builds give Qt 5's.

#include <QString>

namespace cm_compat {

// QString::toInt(text, nullptr, base) as Qt 5 reads it: white space around
// the number is skipped, Unicode white space (QChar::isSpace) included.
// Qt 6 skips only ASCII white space, so "\u00a0200" would read 0 there.
// 0 when the text is no number.
inline int toInt(const QString &text, int base)
{
    return text.trimmed().toInt(nullptr, base);
}

} // namespace cm_compat

#endif
