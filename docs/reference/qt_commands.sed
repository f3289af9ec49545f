# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT
#
# Doxygen's input filter: Qt's doc commands that Doxygen lacks, in forms it
# has. Each line stays a line, so that warnings point where they should.
#
# \c{text}, \e{text}, \b{text}: code, emphasis, bold.
s/\\c{\([^}]*\)}/<tt>\1<\/tt>/g
s/\\e{\([^}]*\)}/<em>\1<\/em>/g
s/\\b{\([^}]*\)}/<b>\1<\/b>/g
# \l{target}{text} and \l{target}: the text.
s/\\l{[^}]*}{\([^}]*\)}/\1/g
s/\\l{\([^}]*\)}/\1/g
# \enum Name: the comment stands right before the enum, which Doxygen
# finds by itself (and misses, under its qualified name, for an enum class
# in a namespace).
s/^\([ \t]*\)\\enum [A-Za-z_:]*[ \t]*$//
