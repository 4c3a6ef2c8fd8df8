// The adaptors through which native code calls Python. A callable that raises, or that returns
// no number where one is needed, fails with the library's error.
#pragma once

#include <Python.h>

#include <ql/math/optimization/costfunction.hpp>
#include <ql/patterns/observable.hpp>

#include <map>
#include <memory>

//! Shares ownership of one reference to a Python object.
using PyReference = std::shared_ptr<PyObject>;

//! Runs a callback, without arguments, on every notification.
/*! The library walks its lists of observers while it notifies, and crashes if a callback takes the
    current entry out, by unregistering or by relinking a handle. So notifications are collected,
    and the callbacks run when the library has returned. */
class PyObserver : public QuantLib::Observer {
  public:
    explicit PyObserver(PyObject* callback);

    void subscribe(const boost::shared_ptr<QuantLib::Observable>& observable);
    void unsubscribe(const boost::shared_ptr<QuantLib::Observable>& observable);
    void update() override;

    //! Runs the callbacks that are due; fails, after the last, if any of them raised.
    static void deliverNotifications();

  private:
    class Subscription;

    PyReference callback_;
    std::map<const QuantLib::Observable*, std::shared_ptr<Subscription>> subscriptions_;
};

//! A function of one variable, for the one-dimensional solvers.
class UnaryFunction {
  public:
    explicit UnaryFunction(PyObject* function);

    QuantLib::Real operator()(QuantLib::Real x) const;
    //! Calls the object's method of this name.
    QuantLib::Real derivative(QuantLib::Real x) const;

  private:
    PyReference function_;
};

//! A cost function that receives the parameters as separate floats.
/*! Once a call has failed, every later one fails without reaching Python. */
class PyCostFunction : public QuantLib::CostFunction {
  public:
    explicit PyCostFunction(PyObject* function);

    QuantLib::Real value(const QuantLib::Array& x) const override;
    //! Always fails: the callable gives one number, not residuals.
    QuantLib::Array values(const QuantLib::Array& x) const override;

    //! Repeats a failure, which annealing and differential evolution take for a point to skip.
    void requireNoFailure() const;

  private:
    PyReference function_;
    mutable bool failed_ = false;
};
