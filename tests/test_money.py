import _quarvel as low
import pytest
import quarvel as qv
from support import EMPTY_POINTER, fails_with

USD, KRW = qv.USDCurrency(), qv.KRWCurrency()


@pytest.fixture(autouse=True)
def default_conversion():
    yield
    qv.Money.setConversionType(qv.Money.NoConversion)
    qv.Money.setBaseCurrency(qv.Currency())


def test_arithmetic_keeps_the_currency():
    ten, four = qv.Money(USD, 10), qv.Money(4.0, USD)
    amounts = [ten + four, ten - four, +ten, -ten, ten * 2, 3 * ten, ten / 4, USD * 7, 8 * USD]
    assert [money.value() for money in amounts] == [14, 6, 10, -10, 20, 30, 2.5, 7, 8]
    assert all(money.currency() == USD for money in amounts)
    assert ten / four == 2.5
    assert four < ten and not ten < ten
    assert [low.Money___cmp__(ten, other) for other in (four, ten, 2 * ten)] == [1, 0, -1]


def test_rounding_and_printing_follow_the_currency():
    euros = 1.236 * qv.EURCurrency()
    assert euros.rounded().value() == 1.24
    assert [str(euros), str(2 * USD)] == ["EUR 1.24", "$ 2.00"]
    for use in (qv.Money.rounded, str):
        with fails_with(EMPTY_POINTER):
            use(qv.Money(qv.Currency(), 1))


@pytest.mark.parametrize(
    "conversion, base, message",
    [
        (qv.Money.NoConversion, USD, "currency mismatch and no conversion specified"),
        (qv.Money.BaseCurrencyConversion, qv.Currency(), "no base currency set"),
        (qv.Money.BaseCurrencyConversion, USD, "not implemented"),
        (qv.Money.AutomatedConversion, USD, "not implemented"),
    ],
)
def test_two_currencies_never_combine(conversion, base, message):
    qv.Money.setConversionType(conversion)
    qv.Money.setBaseCurrency(base)
    for operator in ("add", "sub", "truediv", "lt"):
        assert getattr(low, f"Money___{operator}__")(1 * USD, 1 * KRW) is NotImplemented
    with fails_with(message):
        low.Money___cmp__(1 * USD, 1 * KRW)


def test_operators_decline_what_they_cannot_handle():
    for operator in ("add", "mul", "rmul", "truediv", "lt", "pos", "neg"):
        arguments = (None,) if operator in ("pos", "neg") else (1 * USD, "text")
        assert getattr(low, f"Money___{operator}__")(*arguments) is NotImplemented
    assert low.Money___add__(qv.Currency() * 1, qv.Currency() * 1) is NotImplemented
    assert low.Currency___mul__(USD, "text") is NotImplemented
