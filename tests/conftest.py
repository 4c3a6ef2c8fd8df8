import pytest
import quarvel as qv


@pytest.fixture(autouse=True)
def unset_evaluation_date():
    """The evaluation date is process-wide: no test hands its own to the next."""
    yield
    qv.setEvaluationDate(qv.Date())


@pytest.fixture
def add_fixings():
    """Stores {date: value} under a name, until the test ends."""

    def add(name, fixings):
        qv.core_IndexPayoffMC(name)._index().addFixings(list(fixings), list(fixings.values()))

    yield add
    qv.IndexManager.instance().clearHistories()
