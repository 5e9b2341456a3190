"""The end-to-end table: each figure nubric.exe's over the minimal remapper's, from the timings of
press_timing.py and the idle footprint of footprint.py.

timing_rows(timing) and idle_rows(footprint) give (figure, ratio, target, met), met None where
there is no target and WITHIN_NOISE where the ratio lies closer to its target than the control
strays from 1.00 in the same run: the measurement cannot tell then whether it is met.
"""

import statistics

PRESS_RATIO_LIMIT = 1.05
WITHIN_NOISE = "within noise"
RUNS = (("nubric", ""), ("nubric_map", ", key map with program sections in use, in a window named in it"))
# A second minimal remapper: its ratio shows how far apart the measurement puts equal programs.
CONTROL = ("control", ", a second minimal remapper instead (the control)")
PRESS_FIGURES = (("press", "press (volume down) → the focused window's key-down"),
                 ("mute", "mute → the fifth Down"))
IDLE_FIGURES = (("idle_cpu_ms", "processor time", "0 ms"), ("wakeups", "wake-ups", "0"),
                ("switches", "context switches", None), ("rss_kib", "RSS", None),
                ("pss_kib", "PSS", None))


def p95(samples):
    return statistics.quantiles(samples, n=20)[-1] if len(samples) > 1 else samples[0]


def ratio(ours, theirs):
    """'0.98×', or both figures when the remapper's is 0."""
    return "%.2f×" % (ours / theirs) if theirs else "%g / %g" % (ours, theirs)


def median_ratio(ours, base, kind):
    return statistics.median(ours[kind]) / statistics.median(base[kind])


def judged(value, limit, spread):
    """True or False when value is further from limit than the control's spread, else WITHIN_NOISE."""
    if abs(value - limit) <= spread:
        return WITHIN_NOISE
    return value <= limit


def timing_rows(timing):
    rows = []
    base = timing["remapper"]
    # The control is the yardstick against itself: how far its median strays from 1.00 is how far
    # this run's measurement puts two equal programs apart.
    spread = {kind: abs(median_ratio(timing[CONTROL[0]], base, kind) - 1.0)
              for kind, _ in PRESS_FIGURES}
    for run, label in RUNS + (CONTROL,):
        ours = timing[run]
        control = run == CONTROL[0]
        for kind, figure in PRESS_FIGURES:
            n = min(len(ours[kind]), len(base[kind]))
            lost = sum(1 for side in (ours, base) for miss in side["lost"] if miss["press"] == kind)
            note = "; %d lost (other keys came)" % lost if lost else ""
            median = median_ratio(ours, base, kind)
            rows.append(("%s%s, median of %d%s" % (figure, label, n, note), "%.2f×" % median,
                         "—" if control else "≤ %.2f× (± %.2f)" % (PRESS_RATIO_LIMIT, spread[kind]),
                         None if control else judged(median, PRESS_RATIO_LIMIT, spread[kind])))
            rows.append(("%s%s, 95th percentile" % (figure, label),
                         "%.2f×" % (p95(ours[kind]) / p95(base[kind])), "—", None))
        starts = ours["start"]
        rows.append(("start → the first press that works%s, median of %d starts"
                     % (label, len(starts)),
                     "%.2f×" % (statistics.median(starts) / statistics.median(base["start"])),
                     "—", None))
    return rows


def idle_rows(footprint):
    rows = []
    base = footprint["remapper"]
    for run, label in RUNS:
        ours = footprint[run]
        if ours.get("reloads"):
            label += ", after %d reloads of it" % ours["reloads"]
        for key, figure, target in IDLE_FIGURES:
            met = None if target is None else ours[key] == 0
            rows.append(("idle %g s%s: %s" % (ours["idle_seconds"], label, figure),
                         ratio(ours[key], base[key]), target or "—", met))
    return rows
