#pragma once

#include "models/processmodel.hpp"

namespace scenariogenerator {

using ProcessModels = std::vector<ext::shared_ptr<ProcessModel>>;

//! The models of one generation, with their correlation.
class EsgModel {
  public:
    //! The matrix has a row for each model, or with factorCorrelation for each factor. Only its
    //! upper triangle is read.
    EsgModel(ProcessModels models, const Matrix& correlation, bool factorCorrelation);
    //! Every value must be a model; there may be none.
    EsgModel(const ProcessValues& values, const Matrix& correlation, bool factorCorrelation);

    Size size() const { return models_.size(); }
    Size factor_size() const;
    const ProcessModels& models() const { return models_; }
    const ext::shared_ptr<ProcessModel>& processModel(Size i) const { return models_[i]; }
    ext::shared_ptr<QuantLib::StochasticProcess> processArr2() const { return {}; }

    //! As it was given.
    const Matrix& correlation() const { return correlation_; }
    //! The lower-triangular factor of the correlation between all factors.
    const Matrix& cholesky_correlation() const { return cholesky_; }
    //! The first factors correlated as their models are, and every other factor with nothing.
    Matrix make_extended_by_factor_correlation() const;

    void set_timeGrid(const TimeGridExt& grid) const;
    //! Tells each model its index, and where its factors lie in the random vector.
    void set_location_and_random(const TimeGridExt& grid, Size seed) const;

    //! \name The values of all models at point i of the paths
    //@{
    const Array& nextValue(const MultiPath& paths, Size i);
    void nextValue_thread_safe(const MultiPath& paths, Size i, Array& out) const;
    const Array& additional_nextValue(const MultiPath& paths, const TimeGridExt& grid, Size i);
    //@}

  private:
    void initialize(bool factorCorrelation);

    ProcessModels models_;
    Matrix correlation_, cholesky_;
    Array values_, additionalValues_;
};

} // namespace scenariogenerator
