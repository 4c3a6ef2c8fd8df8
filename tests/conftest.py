import pytest
import quarvel as qv


@pytest.fixture(autouse=True)
def unset_evaluation_date():
    """The evaluation date is process-wide: no test hands its own to the next."""
    yield
    qv.setEvaluationDate(qv.Date())
