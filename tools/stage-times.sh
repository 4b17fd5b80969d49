# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Where a run of tools/test.sh spends its time. Sourced, not run:
#   stage NAME              a stage starts (and the one before it ends); a
#                           name given again adds to that stage's time
#   background_started FILE the background build of Qt for Windows starts;
#   background_ended FILE   ... and ends (called in the background job: the
#                           time goes through FILE)
#   end_of_run              the EXIT trap: stops the background build when
#                           the run ends early (stop_background, when the
#                           caller defines it) and prints the minutes of
#                           every stage measured so far, the one that was
#                           running when the run stopped marked as such
RUN_STARTED=$SECONDS
STAGE_NAMES=()
declare -A STAGE_SECONDS=()
CURRENT_STAGE=""
CURRENT_STAGE_STARTED=0
BACKGROUND_TIMES="${TMPDIR:-/tmp}/quellmark-stage-times.$$"

end_stage() {
  if [ -n "$CURRENT_STAGE" ]; then
    STAGE_SECONDS[$CURRENT_STAGE]=$(( ${STAGE_SECONDS[$CURRENT_STAGE]:-0} + SECONDS - CURRENT_STAGE_STARTED ))
  fi
  CURRENT_STAGE=""
}

stage() {
  end_stage
  CURRENT_STAGE="$1"
  CURRENT_STAGE_STARTED=$SECONDS
  [ -n "${STAGE_SECONDS[$1]+set}" ] || STAGE_NAMES+=("$1")
  STAGE_SECONDS[$1]=${STAGE_SECONDS[$1]:-0}
}

# Seconds since the run started, in a file shared with the background job
# (which has its own SECONDS): wall-clock seconds since the epoch.
background_started() { echo "started $(date +%s)" > "$1"; RUN_STARTED_EPOCH=$(( $(date +%s) - SECONDS + RUN_STARTED )); }
background_ended() { echo "ended $(date +%s)" >> "$1"; }

minutes() { awk -v s="$1" 'BEGIN { printf "%5.1f min", s / 60 }'; }

end_of_run() {
  local status=$? failed_stage="" name
  if declare -F stop_background >/dev/null; then
    stop_background
  fi
  if [ -n "$CURRENT_STAGE" ] && [ "$status" != 0 ]; then
    failed_stage="$CURRENT_STAGE"
  fi
  end_stage
  echo
  echo "== minutes per stage$([ "$status" = 0 ] || echo " (the run stopped with exit code $status)")"
  for name in "${STAGE_NAMES[@]}"; do
    printf '  %-28s %s%s\n' "$name" "$(minutes "${STAGE_SECONDS[$name]}")" \
      "$([ "$name" = "$failed_stage" ] && echo "  (stopped here)")"
  done
  if [ -f "$BACKGROUND_TIMES" ]; then
    local started ended
    started="$(sed -n 's/^started //p' "$BACKGROUND_TIMES")"
    ended="$(sed -n 's/^ended //p' "$BACKGROUND_TIMES")"
    printf '  %-28s started at %s' "Qt for Windows (background)" "$(minutes $(( started - RUN_STARTED_EPOCH )))"
    if [ -n "$ended" ]; then
      printf ', ended at %s (%s in all)' "$(minutes $(( ended - RUN_STARTED_EPOCH )))" "$(minutes $(( ended - started )))"
    else
      printf ', had not ended'
    fi
    printf '; waited for: %s\n' "$(minutes "${STAGE_SECONDS[waiting for Qt for Windows]:-0}")"
    rm -f "$BACKGROUND_TIMES"
  fi
  printf '  %-28s %s\n' "whole run" "$(minutes $(( SECONDS - RUN_STARTED )))"
  return "$status"
}
