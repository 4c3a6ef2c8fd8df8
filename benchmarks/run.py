"""Prints the figures of every bench_*.py, or of those named: run.py generation calcs."""

import importlib
import os
import sys
from pathlib import Path

import quarvel as qv

# One core for us and for every peer.
os.sched_setaffinity(0, {max(os.sched_getaffinity(0))})

modules = [f"bench_{name}" for name in sys.argv[1:]] or sorted(
    path.stem for path in Path(__file__).parent.glob("bench_*.py"))

print("| benchmark | measured | target | |\n|---|---|---|---|")
for module in modules:
    qv.setEvaluationDate(qv.Date())  # no benchmark hands its own to the next
    for figure in importlib.import_module(module).figures():
        verdict = "met" if figure.met else "MISSED"
        print(f"| {figure.what} | {figure.measured} | {figure.target} | {verdict} |", flush=True)
