"""The end-to-end table: each figure nubric.exe's over the minimal remapper's, from the timings of
press_timing.py and the idle footprint of footprint.py.

timing_rows(timing) and idle_rows(footprint) give (figure, value, target, met), met None where
there is no target. A ratio of medians comes with its 95 % bootstrap interval, and a judged one is
met only when the whole interval lies within its limit, missed only when the whole interval lies
beyond it, and NOT_RESOLVED otherwise, or when the interval is as wide as the margin it judges
(the limit's distance from 1.00): more presses narrow it, more noise only widens it, so noise can
never turn a miss into a pass. The control (two equal programs) must hold 1.00 in its interval;
where it does not, the judged intervals of that figure are widened by its distance.
"""

import random
import statistics

PRESS_RATIO_LIMIT = 1.05
NOT_RESOLVED = "not resolved"
BOOTSTRAP_RESAMPLES = 2000
BOOTSTRAP_SEED = 7
RUNS = (("nubric", ""), ("nubric_map", ", key map with program sections in use, in a window named in it"))
# A second minimal remapper: two equal programs, whose interval must hold 1.00, or the measurement
# favours one side.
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


def median_interval(ours, base, resamples=BOOTSTRAP_RESAMPLES):
    """(ratio of the medians, low, high): the percentile bootstrap's 95 % interval, each resample
    drawing both samples anew, with replacement, from a fixed seed."""
    draw = random.Random(BOOTSTRAP_SEED)
    ratios = sorted(statistics.median(draw.choices(ours, k=len(ours))) /
                    statistics.median(draw.choices(base, k=len(base))) for _ in range(resamples))
    return (statistics.median(ours) / statistics.median(base),
            ratios[int(0.025 * resamples)], ratios[int(0.975 * resamples) - 1])


def judged(low, high, limit):
    """True within the limit, False beyond it, NOT_RESOLVED when the interval cannot tell."""
    if high - low >= abs(limit - 1.0):
        return NOT_RESOLVED
    if high <= limit:
        return True
    if low > limit:
        return False
    return NOT_RESOLVED


def control_bias(low, high):
    """How far the control's interval lies from 1.00 (0 when it holds it): a bias of the
    measurement between two equal programs, which the bootstrap of one run cannot see."""
    return max(0.0, low - 1.0, 1.0 - high)


def unresolved(timing):
    """The judged figures whose verdict is still NOT_RESOLVED: a reason for more rounds."""
    base = timing["remapper"]
    left = []
    for kind, _ in PRESS_FIGURES:
        if min(len(timing[CONTROL[0]][kind]), len(base[kind])) < 2:
            return [(run, kind) for run, _ in RUNS]
        _, low, high = median_interval(timing[CONTROL[0]][kind], base[kind], resamples=500)
        bias = control_bias(low, high)
        for run, _ in RUNS:
            if min(len(timing[run][kind]), len(base[kind])) < 2:
                left.append((run, kind))
                continue
            _, low, high = median_interval(timing[run][kind], base[kind], resamples=500)
            if judged(low - bias, high + bias, PRESS_RATIO_LIMIT) == NOT_RESOLVED:
                left.append((run, kind))
    return left


def timing_rows(timing):
    rows = []
    base = timing["remapper"]
    # A control whose interval misses 1.00 shows a bias the intervals do not hold: each judged
    # interval is widened by it both ways, so that it can only make a verdict less sure.
    bias = {kind: control_bias(*median_interval(timing[CONTROL[0]][kind], base[kind])[1:])
            for kind, _ in PRESS_FIGURES}
    for run, label in RUNS + (CONTROL,):
        ours = timing[run]
        control = run == CONTROL[0]
        for kind, figure in PRESS_FIGURES:
            n = min(len(ours[kind]), len(base[kind]))
            lost = sum(1 for side in (ours, base) for miss in side["lost"] if miss["press"] == kind)
            note = "; %d lost (other keys came)" % lost if lost else ""
            median, low, high = median_interval(ours[kind], base[kind])
            value = "%.2f× (%.2f–%.2f)" % (median, low, high)
            if control:
                target, met = "the interval holds 1.00", low <= 1.0 <= high
            else:
                target = "≤ %.2f×, interval narrower than %.2f" % (PRESS_RATIO_LIMIT,
                                                                   PRESS_RATIO_LIMIT - 1.0)
                if bias[kind]:
                    value += ", ± %.2f the control's bias: %.2f–%.2f" % (
                        bias[kind], low - bias[kind], high + bias[kind])
                met = judged(low - bias[kind], high + bias[kind], PRESS_RATIO_LIMIT)
            rows.append(("%s%s, median of %d, 95 %% interval%s" % (figure, label, n, note), value,
                         target, met))
            rows.append(("%s%s, 95th percentile" % (figure, label),
                         "%.2f×" % (p95(ours[kind]) / p95(base[kind])), "—", None))
        starts = ours["start"]
        median, low, high = median_interval(starts, base["start"])
        rows.append(("start → the first press that works%s, median of %d starts, 95 %% interval"
                     % (label, len(starts)), "%.2f× (%.2f–%.2f)" % (median, low, high), "—", None))
    return rows


def idle_rows(footprint):
    rows = []
    base = footprint["remapper"]
    for run, label in RUNS:
        ours = footprint[run]
        if ours.get("reloads"):
            label += ", after %d reloads of it" % ours["reloads"]
            applied = ours.get("reloads_applied", 0)
            rows.append(("reloads of the key map that applied (a press after each)",
                         "%d of %d" % (applied, ours["reloads"]), "all", applied == ours["reloads"]))
        for key, figure, target in IDLE_FIGURES:
            met = None if target is None else ours[key] == 0
            rows.append(("idle %g s%s: %s" % (ours["idle_seconds"], label, figure),
                         ratio(ours[key], base[key]), target or "—", met))
    return rows
