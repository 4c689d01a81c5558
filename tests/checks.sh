# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell tests that tally their checks, after they name themselves in $suite.
# check DESCRIPTION COMMAND... runs the command as one check and reports it if it fails;
# report_checks prints the tally and fails if any check did.
failures=0
passes=0

check() {
    local what=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        echo "$suite: FAILED: $what" >&2
    fi
}

report_checks() {
    echo "$suite: $passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
