#!/usr/bin/env bash
# Runs every benchmark of learnbox and prints one table: each figure beside the same figure for a
# bare Qt 6 window (or the library alone) measured in the same run, and their ratio.
# Run by hand from the source tree: bash bench/run_all.sh [build-dir]. Takes about three minutes.
#
# Start-up, memory, idle CPU and idle wake-ups come from the real program on a virtual X server
# (xcb platform), with SDL's dummy audio driver so that the mixer and the synthesiser run without
# a sound card. The per-input and sound figures come from the Google Benchmark programs, offscreen.
# The rows that the program is held to carry their target; README.md says what each row means.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build_dir="$(realpath -m "${1:-$source_dir/build}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" --target learnbox program_probe bare_window_probe program_bench window_bench \
  sound_bench bench_pictures >/dev/null
bench="$build_dir/bench"

# The X figures, run inside one virtual X server; they write "name value" lines.
x_figures() {
  local runs=5
  for i in $(seq "$runs"); do
    for who in program bare bare_text; do
      local probe=("$bench/program_probe" frames)
      [ "$who" = bare ] && probe=("$bench/bare_window_probe" frames)
      [ "$who" = bare_text ] && probe=("$bench/bare_window_probe" frames-text)
      LEARNBOX_LAUNCHED_NS=$(date +%s%N) "${probe[@]}" 2>/dev/null | sed "s/^/${who}_/"
    done
  done

  # Peak memory: five seconds of running (the praise sound plays at 2 s; no song), then SIGTERM.
  for who in program bare; do
    local command=("$build_dir/app/learnbox")
    [ "$who" = bare ] && command=("$bench/bare_window_probe" idle)
    /usr/bin/time -f "%M" -o "$work/rss_$who" timeout -s TERM 5 "${command[@]}" >/dev/null 2>&1 || true
    echo "${who}_rss_kb $(tail -n 1 "$work/rss_$who")"
  done

  # Idle CPU and wake-ups over 30 s, the three pages and the bare windows side by side, after 8 s
  # to settle: the banner stops 4.5 s after the start and the praise sound ends at 2.7 s. Each
  # runs on an X server of its own: on one server only one of them could hold the keyboard
  # focus, and a caret blinks only where the focus is.
  local pids=() names=()
  idle_probe() {
    local name=$1 output=$2 wrapper probe=""
    shift 2
    bash "$source_dir/tests/x11/on_own_x_server.sh" "$@" >"$output" 2>/dev/null &
    wrapper=$!
    for _ in $(seq 1 100); do
      probe=$(pgrep -P "$wrapper" -x "$(basename "$1" | cut -c1-15)" || true)
      [ -n "$probe" ] && break
      sleep 0.05
    done
    pids+=("$probe") names+=("$name")
  }
  for page in 0 1 2; do
    idle_probe "program_idle_page$page" "$work/page$page.txt" "$bench/program_probe" page "$page"
  done
  idle_probe bare_idle /dev/null "$bench/bare_window_probe" idle
  idle_probe bare_idle_caret /dev/null "$bench/bare_window_probe" idle-caret
  sleep 8
  # Per thread, as the kernel counts them: wake-ups are the times a thread was switched out, by
  # its own wait or by the scheduler (voluntary and involuntary context switches); CPU is its
  # time on a core in ns (schedstat), finer than the process's 10 ms ticks. The threads are read
  # every half second, so that one that ends meanwhile (an idle pool thread) is counted up to its
  # last reading.
  python3 - 30 "${pids[@]}" >"$work/idle.txt" <<'PY'
import glob, sys, time
seconds, pids = float(sys.argv[1]), sys.argv[2:]
def read(pid):
    counts = {}
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            lines = open(task + "/status").read().splitlines()
            on_cpu = int(open(task + "/schedstat").read().split()[0])
        except OSError:
            continue
        switches = sum(int(l.split()[1]) for l in lines if l.split(":")[0].endswith("ctxt_switches"))
        counts[task] = (switches, on_cpu)
    return counts
last = {pid: read(pid) for pid in pids}
wakeups = {pid: 0 for pid in pids}
cpu_ns = {pid: 0 for pid in pids}
start = time.monotonic()
while time.monotonic() - start < seconds:
    time.sleep(0.5)
    for pid in pids:
        now = read(pid)
        for task, (switches, on_cpu) in now.items():
            before = last[pid].get(task, (0, 0))
            wakeups[pid] += switches - before[0]
            cpu_ns[pid] += on_cpu - before[1]
        last[pid] = now
elapsed = time.monotonic() - start
for pid in pids:
    print(pid, f"{wakeups[pid] / elapsed:.2f}", f"{100 * cpu_ns[pid] / 1e9 / elapsed:.3f}")
PY
  for i in "${!pids[@]}"; do
    awk -v pid="${pids[$i]}" -v name="${names[$i]}" '$1 == pid { print name "_wakeups " $2; print name " " $3 }' "$work/idle.txt"
    kill -TERM "${pids[$i]}"
  done
  wait || true
  for page in 0 1 2; do
    grep -qx "page $page shown" "$work/page$page.txt" || echo "warning: page $page did not come forward" >&2
  done
}

if [ "${LEARNBOX_X_FIGURES:-}" = 1 ]; then
  x_figures
  exit 0
fi

echo "Benchmarks (offscreen) ..." >&2
for b in program_bench window_bench sound_bench pictures/bench_pictures; do
  QT_QPA_PLATFORM=offscreen "$bench/$b" --benchmark_min_time=0.3 --benchmark_format=json \
    >"$work/$(basename "$b").json" 2>/dev/null
done

echo "Start-up, memory and idle CPU (virtual X server, about 1 minute) ..." >&2
# The probes run one after another: the server must not reset between them (-noreset), or the
# next one may find no display.
LEARNBOX_X_FIGURES=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
  bash "$0" "$build_dir" >"$work/x_figures.txt"

python3 - "$work" <<'EOF'
import json, statistics, sys, os
work = sys.argv[1]

def load(name):
    with open(os.path.join(work, name + ".json")) as f:
        return {b["name"]: b for b in json.load(f)["benchmarks"]}

bench = {}
for name in ("program_bench", "window_bench", "sound_bench", "bench_pictures"):
    bench.update(load(name))

def ms(name):
    b = bench[name]
    if b.get("error_occurred"):
        raise SystemExit(f"{name}: {b.get('error_message')}")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
    return b["real_time"] * scale

x = {}
for line in open(os.path.join(work, "x_figures.txt")):
    key, value = line.split()
    x.setdefault(key, []).append(float(value))

def median(key):
    return statistics.median(x[key])

splash_to_main = lambda who: statistics.median(m - s for s, m in zip(x[who + "_splash_ms"], x[who + "_main_ms"]))

def counter(name, key):
    return bench[name][key]

# name, unit, learnbox, baseline, what the baseline is, target
rows = [
    ("start to first splash frame", "ms", median("program_splash_ms"), median("bare_splash_ms"), "bare Qt window", "<= 1.3 x"),
    ("start to first splash frame, beside text", "ms", median("program_splash_ms"), median("bare_text_splash_ms"), "bare window, splash texts", ""),
    ("start-up CPU to the main window shown", "ms", median("program_cpu_ms"), median("bare_cpu_ms"), "bare windows, same steps", "<= 2 x"),
    ("splash frame to main window frame (2 s timer)", "ms", splash_to_main("program"), splash_to_main("bare"), "bare window, 2 s timer", ""),
    ("peak RSS before any song (praise included)", "MB", median("program_rss_kb") / 1024, median("bare_rss_kb") / 1024, "bare Qt window", "<= 1.7 x"),
]
# The pinyin test page has a focused answer box whose caret blinks, as well as the clock; its
# baseline has both.
def idle_baseline(page):
    return ("bare_idle_caret", "bare window, 1 s label, caret") if page == 1 else ("bare_idle", "bare window, 1 s label")
for page in range(3):
    base, what = idle_baseline(page)
    rows.append((f"idle wake-ups per second, page {page}", "/s", median(f"program_idle_page{page}_wakeups"),
                 median(base + "_wakeups"), what, "<= 10"))
for page in range(3):
    base, what = idle_baseline(page)
    rows.append((f"idle CPU over 30 s, page {page}", "%", median(f"program_idle_page{page}"), median(base),
                 what, "+0.05 pt"))
rows += [
    ("PlayAudio of the first song returns", "ms", counter("BM_FirstSongOfASession/iterations:10/manual_time", "returns_ms"), None, "", "< 5"),
    ("first song: first sound out (synth on demand)", "ms", ms("BM_FirstSongOfASession/iterations:10/manual_time"), None, "", "< 100"),
    ("praise sound after a silent spell: first out", "ms", ms("BM_SoundAfterASilentSpell/iterations:3/manual_time"), None, "", "< 20"),
    ("a background picture set again", "ms", ms("BackgroundSetAgain/manual_time"), ms("BareLabelPictureSet/manual_time"), "bare QLabel, pixmap ready", "< 2"),
    ("SPACE, right answer", "us", 1e3 * ms("PinyinSpace/right:1/manual_time"), 1e3 * ms("BareLineEditSpace/manual_time"), "bare QLineEdit key", ""),
    ("SPACE, wrong answer", "us", 1e3 * ms("PinyinSpace/right:0/manual_time"), 1e3 * ms("BareLineEditSpace/manual_time"), "bare QLineEdit key", ""),
    ("SPACE, third wrong try (to message box shown)", "us", 1e3 * ms("PinyinThirdWrongTry/manual_time"), 1e3 * ms("BareMessageBox/manual_time"), "bare QMessageBox shown", ""),
    ("check click, right answer", "us", 1e3 * ms("ArithmeticCheck/right:1/manual_time"), 1e3 * ms("BarePushButtonClick/manual_time"), "bare QPushButton click", ""),
    ("check click, wrong answer", "us", 1e3 * ms("ArithmeticCheck/right:0/manual_time"), 1e3 * ms("BarePushButtonClick/manual_time"), "bare QPushButton click", ""),
    ("main window creation (timer to shown)", "ms", ms("MainWindowCreation/manual_time"), ms("BareWindowCreation/manual_time"), "bare window, 79 children", ""),
    ("80-unit window creation", "ms", ms("TemplateWindow"), ms("BareQtWindow"), "bare window, 80 children", ""),
    ("PlayAudio returns, sound", "us", 1e3 * ms("BM_PlayAudioReturns_Sound"), 1e3 * ms("BM_MixerAloneReturns_Sound"), "SDL_mixer alone", ""),
    ("PlayAudio returns, song", "us", 1e3 * ms("BM_PlayAudioReturns_Song"), None, "", ""),
    ("first sound out, sound", "ms", ms("BM_FirstSoundDelay_Sound/iterations:20/manual_time"), None, "", ""),
    ("first sound out, song (synth made)", "ms", ms("BM_FirstSoundDelay_Song/iterations:20/manual_time"), None, "", ""),
    ("opening and closing the audio", "ms", ms("BM_OpenAndCloseAudio/iterations:10"), None, "", ""),
    ("decode 1024x768 JPEG", "ms", ms("DecodeJpeg1024x768"), ms("QtDecodeJpeg1024x768"), "Qt image reader", ""),
    ("decode 528x29 GIF, 19 frames", "us", 1e3 * ms("DecodeBanner528x29x19"), 1e3 * ms("QtDecodeBanner528x29x19"), "Qt image reader", ""),
    ("banner frame step, drawn", "us", 1e3 * ms("BannerFrameStep/draw:1"), None, "", ""),
]

print(f"{'figure':<46} {'learnbox':>12} {'baseline':>12} {'ratio':>7}  {'target':<9} baseline is")
for name, unit, value, base, what, target in rows:
    places = 3 if unit == "%" else 2
    base_text = f"{base:10.{places}f} {unit:<2}" if base is not None else " " * 13
    ratio = f"{value / base:7.2f}" if base else " " * 7
    print(f"{name:<46} {value:10.{places}f} {unit:<2} {base_text} {ratio}  {target:<9} {what}")
EOF
