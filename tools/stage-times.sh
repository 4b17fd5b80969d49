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
#                           running when the run stopped marked as such,
#                           with the processor time its own programs used
#                           (the shell's "times"; the background build
#                           counts only once it is waited for) and how
#                           busy the processors were meanwhile (/proc/stat,
#                           the background build included): what a stage
#                           leaves idle is time the background build of Qt
#                           for Windows can use
RUN_STARTED=$SECONDS
STAGE_NAMES=()
declare -A STAGE_SECONDS=()
declare -A STAGE_BUSY=() STAGE_TICKS=() STAGE_CPU_SECONDS=()
CURRENT_STAGE=""
CURRENT_STAGE_STARTED=0
CURRENT_STAGE_CPU=""
CURRENT_STAGE_CHILDREN=0
BACKGROUND_TIMES="${TMPDIR:-/tmp}/quellmark-stage-times.$$"

# "busy all" clock ticks of all processors since boot (idle and waiting
# for the disk count as not busy); nothing where /proc/stat is missing.
cpu_ticks() {
  awk '$1 == "cpu" { all = 0; for (i = 2; i <= NF; i++) all += $i; print all - $5 - $6, all }' /proc/stat 2>/dev/null || true
}

# Processor seconds (user and system) of the finished child processes,
# into CHILDREN_SECONDS. "times" runs in this shell (in a pipe or a command
# substitution it would report a new process's children: none).
children_seconds() {
  times > "$BACKGROUND_TIMES.cpu"
  CHILDREN_SECONDS="$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } printf "%d", s }' "$BACKGROUND_TIMES.cpu")"
  rm -f "$BACKGROUND_TIMES.cpu"
}

end_stage() {
  if [ -n "$CURRENT_STAGE" ]; then
    children_seconds
    STAGE_CPU_SECONDS[$CURRENT_STAGE]=$(( ${STAGE_CPU_SECONDS[$CURRENT_STAGE]:-0} + CHILDREN_SECONDS - CURRENT_STAGE_CHILDREN ))
    STAGE_SECONDS[$CURRENT_STAGE]=$(( ${STAGE_SECONDS[$CURRENT_STAGE]:-0} + SECONDS - CURRENT_STAGE_STARTED ))
    local now
    now="$(cpu_ticks)"
    if [ -n "$now" ] && [ -n "$CURRENT_STAGE_CPU" ]; then
      set -- $now $CURRENT_STAGE_CPU
      STAGE_BUSY[$CURRENT_STAGE]=$(( ${STAGE_BUSY[$CURRENT_STAGE]:-0} + $1 - $3 ))
      STAGE_TICKS[$CURRENT_STAGE]=$(( ${STAGE_TICKS[$CURRENT_STAGE]:-0} + $2 - $4 ))
    fi
  fi
  CURRENT_STAGE=""
}

stage() {
  end_stage
  CURRENT_STAGE="$1"
  CURRENT_STAGE_STARTED=$SECONDS
  CURRENT_STAGE_CPU="$(cpu_ticks)"
  children_seconds
  CURRENT_STAGE_CHILDREN="$CHILDREN_SECONDS"
  [ -n "${STAGE_SECONDS[$1]+set}" ] || STAGE_NAMES+=("$1")
  STAGE_SECONDS[$1]=${STAGE_SECONDS[$1]:-0}
}

# Seconds since the run started, in a file shared with the background job
# (which has its own SECONDS): wall-clock seconds since the epoch.
background_started() { echo "started $(date +%s)" > "$1"; RUN_STARTED_EPOCH=$(( $(date +%s) - SECONDS + RUN_STARTED )); }
background_ended() { echo "ended $(date +%s)" >> "$1"; }

minutes() { awk -v s="$1" 'BEGIN { printf "%5.1f min", s / 60 }'; }

# "  15.2 core-min of its own, processors 87 % busy" for a stage.
busy() {
  local ticks="${STAGE_TICKS[$1]:-0}"
  awk -v s="${STAGE_CPU_SECONDS[$1]:-0}" 'BEGIN { printf "  %5.1f core-min of its own", s / 60 }'
  [ "$ticks" -gt 0 ] || return 0
  printf ', processors %3d %% busy' $(( 100 * ${STAGE_BUSY[$1]:-0} / ticks ))
}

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
    printf '  %-28s %s%s%s\n' "$name" "$(minutes "${STAGE_SECONDS[$name]}")" "$(busy "$name")" \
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
