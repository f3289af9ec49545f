#ifndef CM_QT_COMPAT_H
#define CM_QT_COMPAT_H

// Where Qt 5 and Qt 6 would give the library different results, the
// difference is settled here, once, and both builds give Qt 5's.

#include <QString>

namespace cm_compat {

// QString::toInt(ok, base) as Qt 5 reads it: white space around the
// number is skipped, Unicode white space (QChar::isSpace) included. Qt 6
// skips only ASCII white space, so "\u00a0200" would read 0 there. 0 when
// the text is no number. Also for the tool, whose check must read numbers
// as the library does.
inline int toInt(const QString &text, int base, bool *ok = nullptr)
{
    return text.trimmed().toInt(ok, base);
}

} // namespace cm_compat

#endif
