#!/bin/sh
# SPDX-FileCopyrightText: 2026 color_management developers
# SPDX-License-Identifier: MIT

# scripts/setup-debian.sh against stand-ins for dpkg-query, id and apt-get
# that record what they are asked: with a package missing, every apt-get
# call waits for the package manager's lock instead of failing at once.
#   setup_script.sh SETUP_SCRIPT
set -eu
script=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
cat > "$fake/dpkg-query" <<'STUB'
#!/bin/sh
# Nothing is installed.
exit 1
STUB
cat > "$fake/id" <<'STUB'
#!/bin/sh
echo 0
STUB
cat > "$fake/apt-get" <<STUB
#!/bin/sh
echo "\$*" >> "$fake/apt-get.log"
STUB
chmod +x "$fake/dpkg-query" "$fake/id" "$fake/apt-get"

PATH="$fake:$PATH" sh "$script" 2>/dev/null
calls=$(wc -l < "$fake/apt-get.log")
waiting=$(grep -c -- '-o DPkg::Lock::Timeout=[1-9]' "$fake/apt-get.log" || true)
if [ "$calls" -ne 2 ] || [ "$waiting" -ne 2 ]; then
    echo "FAIL: apt-get calls that wait for the lock: $waiting of $calls" >&2
    cat "$fake/apt-get.log" >&2
    exit 1
fi
grep -q 'install .*libqt5svg5-dev.*scdoc' "$fake/apt-get.log" || {
    echo "FAIL: Qt SVG and scdoc are not installed" >&2
    exit 1
}
echo "setup-debian.sh: both apt-get calls wait for the lock"
