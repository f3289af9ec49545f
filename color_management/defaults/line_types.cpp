// SPDX-FileCopyrightText: 2026 color_management developers
// SPDX-License-Identifier: MIT

#include "COMDrawingResources.h"
#include "defaults/builtin_tables_p.h"

#include <QCoreApplication>

namespace cm_defaults {

// clang-format off
const LineTypeRow kLineTypes[] = {
    // key          display text                                                        R    G    B    A    pen style
    {"signal",    QT_TRANSLATE_NOOP("COMDrawingResources", "Signal"),              255,   0,   0, 255, Qt::DashDotLine},
    {"lshaft",    QT_TRANSLATE_NOOP("COMDrawingResources", "Linear shaft"),          0, 175,   0, 255, Qt::DashDotLine},
    {"meca2D",    QT_TRANSLATE_NOOP("COMDrawingResources", "Planar shaft"),          0, 130,   0, 255, Qt::DashDotLine},
    {"rshaft",    QT_TRANSLATE_NOOP("COMDrawingResources", "Rotary shaft"),          0, 175,   0, 255, Qt::DashDotLine},
    {"hflow",     QT_TRANSLATE_NOOP("COMDrawingResources", "Hydraulic pipe"),        0,   0, 255, 255, Qt::SolidLine},
    {"pflow",     QT_TRANSLATE_NOOP("COMDrawingResources", "Pneumatic pipe"),      139,  19,  79, 255, Qt::SolidLine},
    {"thermal",   QT_TRANSLATE_NOOP("COMDrawingResources", "Thermal"),             139,  69,  19, 255, Qt::DashDotLine},
    {"elect",     QT_TRANSLATE_NOOP("COMDrawingResources", "Electrical"),          127,   0, 127, 255, Qt::DashDotLine},
    {"elect3p",   QT_TRANSLATE_NOOP("COMDrawingResources", "Electrical 3 phases"), 127,   0, 127, 255, Qt::DashDotLine},
    {"electroch", QT_TRANSLATE_NOOP("COMDrawingResources", "Electrochemical"),     175,  97,   2, 255, Qt::SolidLine},
    {"magnet",    QT_TRANSLATE_NOOP("COMDrawingResources", "Magnetical"),          127,   0, 127, 255, Qt::DashDotLine},
    {"rope",      QT_TRANSLATE_NOOP("COMDrawingResources", "Rope"),                  0, 175,   0, 255, Qt::DashDotLine},
    {"undefined", QT_TRANSLATE_NOOP("COMDrawingResources", "Not yet defined"),       0,   0,   0, 255, Qt::DashDotLine},
    {"geocom",    QT_TRANSLATE_NOOP("COMDrawingResources", "Geometrical"),          39,  29, 225, 255, Qt::DashDotLine},
    {"bus",       QT_TRANSLATE_NOOP("COMDrawingResources", "Bus"),                 255,   0,   0, 255, Qt::SolidLine},
    {"remote",    QT_TRANSLATE_NOOP("COMDrawingResources", "Remote"),              255,   0,   0, 255, Qt::SolidLine},
};
// clang-format on
const std::size_t kLineTypeCount = sizeof(kLineTypes) / sizeof(kLineTypes[0]);

} // namespace cm_defaults

using namespace cm_defaults;

void COMDrawingResources::setDefaultLineLook()
{
    for (std::size_t i = 0; i < kLineTypeCount; ++i) {
        const LineTypeRow &row = kLineTypes[i];
        auto *look = new LINE_LOOK;
        look->color.setRgb(row.red, row.green, row.blue, row.alpha);
        look->penStyle = row.penStyle;
        const QString key = QString::fromLatin1(row.key);
        mDefaultLineLooks.insert(key, look);
        mLineList.append(key);
    }
}

QString COMDrawingResources::getLineTypeDesc(const QString &lineType)
{
    for (std::size_t i = 0; i < kLineTypeCount; ++i) {
        if (lineType == QLatin1String(kLineTypes[i].key))
            return tr(kLineTypes[i].displayText);
    }
    return lineType;
}
