"""What the tests of several areas share."""

import datetime
import re

import pytest
import quarvel as qv

EMPTY_POINTER = "Boost assertion failed: px != 0"


def fails_with(message, kind=RuntimeError):
    """Expects an exception with exactly this message."""
    return pytest.raises(kind, match=rf"\A{re.escape(message)}\Z")


def to_date(day):
    return qv.Date(day.year, day.month, day.day)


def from_date(date):
    return datetime.date(date.year(), date.month(), date.dayOfMonth())


def observing(callback, *sources):
    observer = qv.Observer(callback)
    for source in sources:
        observer._registerWith(source.asObservable())
    return observer


def watched(subject):
    """A list that grows with every notification, and the observer that must be kept alive."""
    heard = []
    return heard, observing(lambda: heard.append(True), subject)
