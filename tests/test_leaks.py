"""What is built and dropped leaves nothing behind."""

import ctypes
import gc
import os
import sys

import pytest
import quarvel as qv
import samples


class HeapStatistics(ctypes.Structure):
    _fields_ = [(name, ctypes.c_size_t) for name in (
        "arena ordblks smblks hblks hblkhd usmblks fsmblks uordblks fordblks keepcost".split())]


def heap_bytes():
    """In use: unlike the resident size, it is exact, and leaves out a sanitizer's quarantine."""
    process = ctypes.CDLL(None)
    if sanitized := getattr(process, "__sanitizer_get_current_allocated_bytes", None):
        sanitized.restype = ctypes.c_size_t
        return sanitized()
    process.mallinfo2.restype = HeapStatistics
    heap = process.mallinfo2()
    return heap.uordblks + heap.hblkhd


def usage():
    gc.collect()
    return heap_bytes(), sys.getallocatedblocks(), len(os.listdir("/proc/self/fd"))


def test_models_generators_and_results_leave_nothing_behind(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    (tmp_path / "damaged.npz").write_bytes(b"PK" * 100)
    # These outlive the models, and must forget them as observers.
    curve, a = samples.curve(), samples.constant(0.1)
    volatility = qv.core_BlackConstantVol(samples.TODAY, 0.2, "irskrw_krccp")
    rates = [
        lambda: qv.core_HullWhite1FModel("rate", curve, a, a),
        lambda: qv.core_BK1FModel("rate", curve, a, a),
        lambda: qv.core_GTwoExtModel("rate", curve, 0.1, 0.01, 0.2, 0.01, -0.5),
        lambda: qv.core_Vasicek1FModel("rate", 0.02, 0.1, 0.03, 0.01),
        lambda: qv.core_CIR1FModel("rate", 0.02, 0.1, 0.03, 0.01),
    ]
    stocks = [
        lambda: qv.core_GBMConstModel("stock", 100.0, 0.03, 0.01, 0.2),
        lambda: qv.core_GBMModel("stock", 100.0, curve, curve, volatility),
        lambda: qv.core_HestonModel("stock", 100.0, curve, curve, 0.04, 1.0, 0.04, 0.3, -0.5),
    ]

    def build_and_drop(rounds):
        for i in range(rounds):
            rate, stock = rates[i % len(rates)](), stocks[i % len(stocks)]()
            calcs = [qv.core_DiscountFactorCalc("df", rate), qv.core_AdditionOperCalc(rate, stock)]
            result = samples.generated([rate, stock], calcs, matched=i % 2 == 0)
            assert len(result._multiPath(0)) == 4
            if i % 10 == 0:
                pytest.raises(RuntimeError, qv.core_ScenarioResult, "damaged.npz")
                pytest.raises(RuntimeError, samples.generated, [rate], file="absent/paths.npz")

    build_and_drop(300)
    before = usage()
    build_and_drop(10_000)
    heap, objects, files = (now - then for now, then in zip(usage(), before))
    assert heap < 20_000 and objects < 500 and files == 0
    assert sorted(os.listdir()) == ["damaged.npz", "generated.npz"]
