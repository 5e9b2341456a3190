"""What Linux counts for each thread of a process under Wine, read from /proc.

thread_stats(pid) gives {tid: (processor ns, wake-ups)} of the threads that run now: the first and
third fields of each thread's schedstat (the time spent on a processor, in nanoseconds, which the
clock ticks of stat would round to 0 or 10 ms, and the times the thread was put on a processor).
"""

import os


def thread_stats(pid):
    found = {}
    for tid in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, tid)) as f:
                fields = f.read().split()
        except FileNotFoundError:  # a thread that ended meanwhile
            continue
        found[int(tid)] = (int(fields[0]), int(fields[2]))
    return found
