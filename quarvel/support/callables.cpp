#include "support/callables.hpp"

#include <string>
#include <utility>
#include <vector>

using QuantLib::Array;
using QuantLib::Observable;
using QuantLib::Real;
using QuantLib::Size;

namespace {

constexpr const char* callFailed = "failed to call Python function";

//! Fails with the message in place of the pending Python error.
[[noreturn]] void fail(const char* message) {
    PyErr_Clear();
    QL_FAIL(message);
}

//! Takes over the new reference that a Python call returned; null means that the call raised.
PyReference resultOf(PyObject* result, const char* message) {
    if (result == nullptr)
        fail(message);
    return {result, Py_DecRef};
}

PyReference retained(PyObject* object) {
    Py_INCREF(object);
    return {object, Py_DecRef};
}

Real numberOf(PyObject* result, const char* message) {
    const Real number = PyFloat_AsDouble(resultOf(result, message).get());
    if (number == -1.0 && PyErr_Occurred() != nullptr)
        fail(message);
    return number;
}

PyReference tupleOf(const Array& x) {
    PyReference tuple = resultOf(PyTuple_New(x.size()), callFailed);
    for (Size i = 0; i < x.size(); ++i) {
        PyObject* number = PyFloat_FromDouble(x[i]);
        if (number == nullptr)
            fail(callFailed);
        PyTuple_SET_ITEM(tuple.get(), i, number);
    }
    return tuple;
}

} // namespace

//! Stands in an observable's list of observers on behalf of a PyObserver, and takes the messages.
class PyObserver::Subscription : public QuantLib::Observer,
                                 public std::enable_shared_from_this<Subscription> {
  public:
    Subscription(PyObserver& owner, const boost::shared_ptr<Observable>& observable)
    : owner(owner) {
        registerWith(observable);
    }

    void update() override { notified.push_back(weak_from_this()); }

    PyObserver& owner;
    //! One entry for each notification that is still to be delivered.
    static inline std::vector<std::weak_ptr<Subscription>> notified;
};

PyObserver::PyObserver(PyObject* callback) : callback_(retained(callback)) {}

void PyObserver::subscribe(const boost::shared_ptr<Observable>& observable) {
    if (observable)
        subscriptions_.emplace(observable.get(), std::make_shared<Subscription>(*this, observable));
}

void PyObserver::unsubscribe(const boost::shared_ptr<Observable>& observable) {
    subscriptions_.erase(observable.get());
}

void PyObserver::deliverNotifications() {
    std::string failure;
    for (const auto& entry : std::exchange(Subscription::notified, {})) {
        if (entry.expired())
            continue;
        // The lock ends here, so that the callback can end its subscription at once.
        PyObserver& observer = entry.lock()->owner;
        try {
            observer.update();
        } catch (const QuantLib::Error& error) {
            failure = error.what();
        }
    }
    QL_REQUIRE(failure.empty(), "could not notify one or more observers: " << failure);
}

void PyObserver::update() {
    // Held here, since the callback may delete this observer.
    const PyReference callback = callback_;
    resultOf(PyObject_CallNoArgs(callback.get()), "failed to notify Python observer");
}

UnaryFunction::UnaryFunction(PyObject* function) : function_(retained(function)) {}

Real UnaryFunction::operator()(Real x) const {
    return numberOf(PyObject_CallFunction(function_.get(), "d", x), callFailed);
}

Real UnaryFunction::derivative(Real x) const {
    return numberOf(PyObject_CallMethod(function_.get(), "derivative", "d", x),
                    "failed to call derivative() on Python object");
}

PyCostFunction::PyCostFunction(PyObject* function) : function_(retained(function)) {}

Real PyCostFunction::value(const Array& x) const {
    requireNoFailure();
    try {
        return numberOf(PyObject_CallObject(function_.get(), tupleOf(x).get()), callFailed);
    } catch (...) {
        failed_ = true;
        throw;
    }
}

void PyCostFunction::requireNoFailure() const {
    QL_REQUIRE(!failed_, callFailed);
}

Array PyCostFunction::values(const Array&) const {
    QL_FAIL("Not implemented");
}
