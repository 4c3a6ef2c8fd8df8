import pytest
import quarvel as qv


@pytest.fixture(autouse=True)
def reset_global_state():
    """The evaluation date and the fixings are process-wide: no test hands its own to the next."""
    yield
    qv.setEvaluationDate(qv.Date())
    qv.IndexManager.instance().clearHistories()


@pytest.fixture
def add_fixings():
    """Stores {date: value} under a name, until the test ends."""

    def add(name, fixings):
        qv.core_IndexPayoffMC(name)._index().addFixings(list(fixings), list(fixings.values()))

    return add
