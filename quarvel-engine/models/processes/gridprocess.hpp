// Processes that are prepared once on a time grid, and then stepped by grid index or a whole path
// at a time. Step k leads from point k - 1 to point k, and so does random number k.
#pragma once

#include <ql/math/array.hpp>
#include <ql/stochasticprocess.hpp>
#include <ql/timegrid.hpp>

#include <functional>
#include <vector>

namespace QuantLib {

//! What the grid adds to a process of the library.
class GridProcess {
  public:
    virtual ~GridProcess() = default;
    //! The library's side of this object.
    virtual StochasticProcess& process() = 0;
    virtual const StochasticProcess& process() const = 0;

    //! Overrides call the base, then compute all that depends only on the grid.
    virtual void set_mutable_value_preset(const TimeGrid& grid) {
        set_base_mutable_value_preset(grid);
    }
    //! Sizes the records of the steps for the grid.
    void set_base_mutable_value_preset(const TimeGrid& grid);
    //! The number of points of the last preset.
    Size gridSize() const { return expectations_.size(); }

    //! The library's step, with the preset values of the step that ends at the index.
    Array evolve(Time t0, const Array& x0, Time dt, const Array& dw, Size index) const;

    //! Steps over the preset grid, calling visit(state, i) at each point. `random` has an array of
    //! the grid's size for each factor.
    void walk(const TimeGrid& grid, const std::vector<Array>& random,
              const std::function<void(const Array&, Size)>& visit) const;
    //! The first state variable along that walk. Overrides do without a call for each step.
    virtual void evolve_path(const TimeGrid& grid, const std::vector<Array>& random, Array& path);

    //! \name What a process has recorded at a point
    //@{
    Real debug_expectation(Size, Size point) const { return expectations_.at(point); }
    Real debug_stdDeviation(Size, Size point) const { return deviations_.at(point); }
    Real debug_random(Size, Size point) const { return randoms_.at(0).at(point); }
    Real debug_drift(Size, Size) const { return 0.0; }
    Real debug_sigma(Size, Size) const { return 0.0; }
    //@}

  protected:
    // The library's steps are const.
    mutable Size stepIndex_ = 0;
    mutable std::vector<Array> randoms_;
    Array expectations_, deviations_;
};

//! The library's Process with the additions of the grid.
template <class Process>
class OnGrid : public Process, public GridProcess {
  public:
    using Process::Process;
    StochasticProcess& process() override { return *this; }
    const StochasticProcess& process() const override { return *this; }
};

//! A one-dimensional process on a grid, with Euler's discretization unless it overrides it.
class StochasticProcess1DExt : public OnGrid<StochasticProcess1D> {
  public:
    Real evolve(Time t0, Real x0, Time dt, Real dw) const final;
    Real evolve(Time t0, Real x0, Time dt, Real dw, Size index) const;
    using GridProcess::evolve, StochasticProcess::evolve;
    //! The result of the last step without an index.
    Real preValue() const { return preValue_; }

  protected:
    StochasticProcess1DExt();
    //! The step behind both forms of evolve.
    virtual Real next(Time t0, Real x0, Time dt, Real dw) const = 0;

  private:
    mutable Real preValue_ = 0.0;
};

//! A process whose step is a Step, a few numbers with an operator()(state, normal number).
template <class Step>
class SteppedProcess : public StochasticProcess1DExt {
  public:
    void set_mutable_value_preset(const TimeGrid& grid) override {
        set_base_mutable_value_preset(grid);
        steps_.clear();
        for (Size i = 1; i < grid.size(); ++i)
            steps_.push_back(step(grid[i - 1], grid.dt(i - 1), i));
    }

    void evolve_path(const TimeGrid&, const std::vector<Array>& random, Array& path) override {
        evolveFrom(x0(), random[0], path);
    }

  protected:
    virtual Step step(Time t0, Time dt, Size index) const = 0;

    Real next(Time t0, Real x0, Time dt, Real dw) const override {
        return step(t0, dt, stepIndex_)(x0, dw);
    }

    void evolveFrom(Real x, const Array& random, Array& path) const {
        path[0] = x;
        for (Size i = 1; i <= steps_.size(); ++i)
            path[i] = x = steps_[i - 1](x, random[i]);
    }

  private:
    std::vector<Step> steps_;
};

//! Exact step of dx = (theta(t) - a x) dt + sigma dW over one grid interval.
struct GaussianStep {
    Real decay, shift, deviation;
    Real operator()(Real x, Real z) const { return x * decay + (shift + z * deviation); }
};

} // namespace QuantLib
