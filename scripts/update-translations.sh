#!/bin/sh
# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT
#
# Refreshes the Qt Linguist sources in translations/ from the code with
# lupdate: the library's catalog, and the tool's and the editor's where
# their sources exist. New texts come in unfinished, for a translator to
# fill in (linguist translations/color_management_de.ts); texts that went
# from the code are dropped. Source locations are left out, so that a change
# elsewhere in a file does not touch the catalogs.
#
#   scripts/update-translations.sh          # with Qt 5's lupdate
#   LUPDATE=/usr/lib/qt6/bin/lupdate scripts/update-translations.sh
#
# A new language: copy translations/color_management.ts (the template) to
# translations/color_management_<language>.ts, set its language attribute,
# add the language to translations/CMakeLists.txt and run this script.
set -eu
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    for candidate in /usr/lib/qt5/bin/lupdate /usr/lib/qt6/bin/lupdate; do
        if [ -x "$candidate" ]; then
            lupdate=$candidate
            break
        fi
    done
fi
if [ -z "$lupdate" ]; then
    echo "update-translations.sh: no lupdate; run scripts/setup-debian.sh" >&2
    exit 1
fi

# catalog name, then the source folders it covers
update() {
    catalog=$1
    shift
    for folder in "$@"; do
        [ -d "$folder" ] || return 0
    done
    for ts in translations/"$catalog".ts translations/"$catalog"_*.ts; do
        [ -e "$ts" ] || continue
        "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$@" -ts "$ts"
    done
}

update color_management color_management
update drawing-resources tools/drawing-resources
update drawing-resources-editor tools/drawing-resources-editor
