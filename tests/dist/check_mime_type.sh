#!/bin/sh
# check_mime_type.sh DIST-FOLDER ZR47CTL: a data file the program saved is told by its content
# as application/x-zr47-data, under any name, while other files named ".dat" are not; and the
# desktop entry is the one that opens the type, as a file manager asks it.
set -eu
dist=$1
zr47ctl=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/mime/packages" "$home/applications" "$home/files"
cp "$dist/mime/zr47.xml" "$home/mime/packages/"
update-mime-database "$home/mime" >/dev/null 2>&1
cp "$dist/org.zr47.programmer.desktop" "$home/applications/"
export XDG_DATA_HOME="$home" XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME="$home/config"
export XDG_CURRENT_DESKTOP=X-Generic

"$zr47ctl" new -o "$home/files/radio.dat"
"$zr47ctl" new --model 1 -o "$home/files/vhf radio"
printf 'name,frequency\nrepeater,145.600\n' > "$home/files/notes.dat"
printf '%%PDF-1.4\n%%\342\343\317\323\n' > "$home/files/report.dat"
status=0
expect() {
    found=$(xdg-mime query filetype "$home/files/$1")
    case "$found" in
    "$2"*) ;;
    *) echo "$1: $found, expected $2"; status=1 ;;
    esac
}
expect radio.dat application/x-zr47-data
expect "vhf radio" application/x-zr47-data
expect notes.dat text/
expect report.dat application/pdf

opener=$(xdg-mime query default application/x-zr47-data)
if [ "$opener" != org.zr47.programmer.desktop ]; then
    echo "application/x-zr47-data opens with \"$opener\", not the program"
    status=1
fi
exit $status
