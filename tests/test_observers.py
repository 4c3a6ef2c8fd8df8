import weakref

import pytest
import quarvel as qv
from support import fails_with, observing


def test_a_callback_runs_once_for_each_notification_while_registered():
    quote, seen = qv.SimpleQuote(1), []
    observer = observing(lambda: seen.append(quote.value()), quote, quote)
    observer._registerWith(qv.Observable())
    quote.setValue(2)
    quote.setValue(3)
    observer._unregisterWith(quote.asObservable())
    quote.setValue(4)
    assert seen == [2, 3]


def test_an_observer_keeps_its_callback_for_as_long_as_it_lives():
    quote = qv.SimpleQuote(1)
    callback = lambda: 1 / 0
    alive = weakref.ref(callback)
    observer = observing(callback, quote)
    del callback
    assert alive() is not None
    del observer
    assert alive() is None
    quote.setValue(2)


def test_a_failing_callback_fails_the_change_after_all_have_heard_of_it():
    quote, seen = qv.SimpleQuote(1), []
    callbacks = [lambda: 1 / 0, lambda: seen.append(quote.value()), "not callable"]
    observers = [observing(callback, quote) for callback in callbacks]
    with fails_with("could not notify one or more observers: failed to notify Python observer"):
        quote.setValue(2)
    assert seen == [2]
    del observers


@pytest.mark.parametrize("how", ["unregister", "delete", "delete all"])
def test_a_callback_may_dismiss_its_own_observer_or_others(how):
    quote, calls = qv.SimpleQuote(1), []
    handle = qv.QuoteHandle(quote)

    def dismiss(key):
        calls.append(key)
        if how == "unregister":
            for source in (quote, handle):
                observers[key]._unregisterWith(source.asObservable())
        elif how == "delete":
            del observers[key]
        else:
            observers.clear()

    observers = {key: observing(lambda key=key: dismiss(key), quote, handle) for key in range(20)}
    quote.setValue(2)
    quote.setValue(3)
    assert len(calls) == len(set(calls)) == (1 if how == "delete all" else 20)


def test_a_callback_may_relink_the_handle_that_notifies_it():
    quote, spare = qv.SimpleQuote(1), qv.SimpleQuote(5)
    handles = [qv.RelinkableQuoteHandle(quote) for _ in range(20)]
    observers = [observing(lambda each=each: each.linkTo(spare), each) for each in handles]
    quote.setValue(2)
    assert [handle.value() for handle in handles] == [5] * len(observers)
