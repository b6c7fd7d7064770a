#!/bin/sh
# Runs a test program with a home folder of its own, made for this run and
# removed after it: files a test saves into the user's folders (workbook
# reports in ~/Documents, the module cache in ~/.cache) never meet those of
# an earlier run or of a copy running beside it.
home=$(mktemp -d "${TMPDIR:-/tmp}/quorel-test-home.XXXXXX") || exit 1
HOME="$home" "$@"
status=$?
rm -rf "$home"
exit $status
