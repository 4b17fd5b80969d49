#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every player session many times while both cores are kept busy, and
# prints each session's passes and failures: a session that drives real
# windows is trusted once it passes every time under load.
#
#   bash tools/soak.sh [options]
#     -n N              runs of each session (default 20)
#     --build DIR       a build folder whose player sessions (CTest label
#                       e2e) run; may be given more than once (default
#                       build, and build-windows/build when it holds tests:
#                       the Windows program's sessions under Wine)
#     --package DEB     also the installed program's session
#                       (tests/e2e/player_session_installed.sh): the package
#                       is installed with apt before and purged after
#     --window-tests    then every window test of the first build folder
#                       (the sessions, the real program's panel test and the
#                       tests of the Qt Widgets test programs) with
#                       `ctest -j2 --repeat until-fail:N`, under the same load
#     --no-load         without the load (to compare)
#     -R REGEX          only the sessions whose names match
#
# The load is stress-ng with one CPU worker per core, started here and
# stopped at the end (also when the soak is interrupted). Each failed run's
# output is kept in soak-logs/ (or $QUELLMARK_SOAK_LOGS). The exit code is 0
# only when every run passed.
set -euo pipefail
cd "$(dirname "$0")/.."
REPO="$PWD"

RUNS=20
BUILDS=()
PACKAGE=""
WINDOW_TESTS=0
LOAD=1
ONLY=""
while [ $# -gt 0 ]; do
  case "$1" in
    -n) RUNS="$2"; shift 2 ;;
    --build) BUILDS+=("$2"); shift 2 ;;
    --package) PACKAGE="$(readlink -f "$2")"; shift 2 ;;
    --window-tests) WINDOW_TESTS=1; shift ;;
    --no-load) LOAD=0; shift ;;
    -R) ONLY="$2"; shift 2 ;;
    -h | --help) sed -n '3,26p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "soak: unknown option $1 (--help lists them)" >&2; exit 2 ;;
  esac
done
[[ "$RUNS" =~ ^[1-9][0-9]*$ ]] || { echo "soak: -n takes a positive number, not '$RUNS'" >&2; exit 2; }
if [ ${#BUILDS[@]} -eq 0 ]; then
  BUILDS=(build)
  [ -f build-windows/build/CTestTestfile.cmake ] && BUILDS+=(build-windows/build)
fi
LOGS="${QUELLMARK_SOAK_LOGS:-$REPO/soak-logs}"
mkdir -p "$LOGS"

# --- The sessions: CTest's e2e tests of each build folder ------------------
# The names of the tests labelled e2e in CTest's JSON listing on stdin.
LABELLED_E2E='
import json, sys
for test in json.load(sys.stdin)["tests"]:
    labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
    if "e2e" in labels:
        print(test["name"])'

# Each entry is "build folder<TAB>test name"; the installed session's build
# folder is "installed".
SESSIONS=()
for dir in "${BUILDS[@]}"; do
  [ -f "$dir/CTestTestfile.cmake" ] || { echo "soak: $dir is not a configured build folder" >&2; exit 2; }
  # (ctest -N -L e2e would also list the fixtures they need.)
  while read -r name; do
    SESSIONS+=("$dir"$'\t'"$name")
  done < <(ctest --test-dir "$dir" --show-only=json-v1 | python3 -c "$LABELLED_E2E")
done
if [ -n "$PACKAGE" ]; then
  SESSIONS+=("installed"$'\t'"player_session_installed")
fi
if [ -n "$ONLY" ]; then
  kept=()
  for entry in "${SESSIONS[@]}"; do
    [[ "${entry#*$'\t'}" =~ $ONLY ]] && kept+=("$entry")
  done
  SESSIONS=("${kept[@]+"${kept[@]}"}")
fi
[ ${#SESSIONS[@]} -gt 0 ] || { echo "soak: no player session to run" >&2; exit 2; }

# --- The load, and what is undone at the end --------------------------------
LOAD_PID=""
RUN_PID=""
INSTALLED=0
finish() {
  if [ -n "$RUN_PID" ]; then
    kill -- -"$RUN_PID" 2>/dev/null || true
  fi
  if [ -n "$LOAD_PID" ]; then
    kill "$LOAD_PID" 2>/dev/null || true
    wait "$LOAD_PID" 2>/dev/null || true
    LOAD_PID=""
  fi
  if [ "$INSTALLED" = 1 ]; then
    apt-get purge -y -qq quellmark >/dev/null 2>&1 || true
  fi
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

if [ "$LOAD" = 1 ]; then
  command -v stress-ng >/dev/null || { echo "soak: stress-ng is not installed (bash tools/setup-deps.sh installs it)" >&2; exit 1; }
  # Its own deadline as well, so that it cannot outlive a soak that was
  # killed outright: at most the sessions' CTest time limits, and a margin.
  limit=$(( RUNS * ${#SESSIONS[@]} * 300 + 3600 ))
  [ "$WINDOW_TESTS" = 0 ] || limit=$(( limit * 2 ))
  stress-ng --cpu "$(nproc)" --timeout "${limit}s" --quiet &
  LOAD_PID=$!
  echo "soak: load started: stress-ng with $(nproc) CPU workers (pid $LOAD_PID)"
fi

if [ -n "$PACKAGE" ]; then
  echo "soak: installing $PACKAGE"
  apt-get install -y -qq "$PACKAGE" >/dev/null
  INSTALLED=1
fi

# Runs a command in the background, as a process group of its own, and
# waits for it, so that an interrupt is handled at once (bash runs a trap
# only after a foreground command) and stops the command with everything it
# started (a session's X server and program).
in_background() {
  local status=0
  setsid "$@" &
  RUN_PID=$!
  wait "$RUN_PID" || status=$?
  RUN_PID=""
  return "$status"
}

run_session() {
  local dir="$1" name="$2" log="$3"
  if [ "$dir" = installed ]; then
    in_background bash "$REPO/tests/e2e/player_session_installed.sh" "$LOGS/artifacts-installed" >"$log" 2>&1
  else
    in_background ctest --test-dir "$dir" -R "^${name}\$" --output-on-failure >"$log" 2>&1 || return 1
    # A skipped test (exit code 77) leaves CTest's status 0: it counts as a
    # failure here, as it proves nothing.
    if grep -q 'Skipped\|No tests were found' "$log"; then return 1; fi
  fi
}

# --- The runs: round after round, every session once a round ----------------
declare -A PASSED=() FAILED=()
for entry in "${SESSIONS[@]}"; do
  PASSED[$entry]=0
  FAILED[$entry]=0
done
soak_started=$SECONDS
for round in $(seq "$RUNS"); do
  for entry in "${SESSIONS[@]}"; do
    dir="${entry%%$'\t'*}" name="${entry#*$'\t'}"
    log="$LOGS/$name-run$round.log"
    started=$SECONDS
    if run_session "$dir" "$name" "$log"; then
      PASSED[$entry]=$(( PASSED[$entry] + 1 ))
      result=pass
      rm -f "$log"
    else
      FAILED[$entry]=$(( FAILED[$entry] + 1 ))
      result="FAIL (kept $log)"
    fi
    echo "soak: [$round/$RUNS] $name: $result, $(( SECONDS - started )) s"
  done
done

all_passed=1
echo
echo "== player sessions, $RUNS runs each$([ "$LOAD" = 1 ] && echo ", both cores kept busy"), $(( (SECONDS - soak_started) / 60 )) min"
for entry in "${SESSIONS[@]}"; do
  name="${entry#*$'\t'}"
  printf '  %-40s %3d of %d passed, %d failed\n' "$name" "${PASSED[$entry]}" "$RUNS" "${FAILED[$entry]}"
  [ "${FAILED[$entry]}" = 0 ] || all_passed=0
done

# --- The window tests with CTest's own repeat -------------------------------
if [ "$WINDOW_TESTS" = 1 ]; then
  dir="${BUILDS[0]}"
  # The tests whose program drives windows: those of the Qt Widgets test
  # programs (ui_tests, panel_tests) and the ones that start the real
  # program (labelled e2e, and the panel's real-program test).
  numbers="$(ctest --test-dir "$dir" --show-only=json-v1 | python3 -c '
import json, os, sys
tests = json.load(sys.stdin)["tests"]
picked = []
for number, test in enumerate(tests, start=1):
    command = test.get("command") or [""]
    labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
    program = os.path.basename(command[0])
    if program in ("ui_tests", "panel_tests") or "e2e" in labels or test["name"] == "panel_real_program_x11":
        picked.append(str(number))
print(",".join(picked))')"
  [ -n "$numbers" ] || { echo "soak: no window tests in $dir" >&2; exit 1; }
  echo
  echo "== window tests of $dir: ctest -j2 --repeat until-fail:$RUNS ($(tr ',' '\n' <<<"$numbers" | wc -l) tests)"
  ctest_log="$LOGS/window-tests.log"
  started=$SECONDS
  if in_background ctest --test-dir "$dir" -j2 --repeat "until-fail:$RUNS" -I "0,0,0,$numbers" --output-on-failure >"$ctest_log" 2>&1; then
    echo "  every window test passed $RUNS times in a row, $(( (SECONDS - started) / 60 )) min"
    rm -f "$ctest_log"
  else
    all_passed=0
    echo "  failed (output kept in $ctest_log):"
    grep -E '^[0-9]+% tests passed|\*\*\*Failed|\(Failed\)|\(Timeout\)|\*\*\*Exception' "$ctest_log" | sed 's/^/  /' || true
  fi
fi

[ "$all_passed" = 1 ]
