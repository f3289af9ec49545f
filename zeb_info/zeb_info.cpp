#include "zeb_info.h"

#include <QDir>

QString GetHOMEDir()
{
    return QDir::homePath();
}
