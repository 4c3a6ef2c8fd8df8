#include "models/esgmodel.hpp"

#include "math/matrices.hpp"

#include <ql/math/matrixutilities/choleskydecomposition.hpp>

namespace scenariogenerator {
namespace {

const Matrix& square(const Matrix& matrix) {
    QL_REQUIRE(matrix.rows() == matrix.columns(),
               "square matrix is required - " << matrix.rows() << ", " << matrix.columns());
    return matrix;
}

} // namespace

EsgModel::EsgModel(ProcessModels models, const Matrix& correlation, bool factorCorrelation)
: models_(std::move(models)), correlation_(square(correlation)) {
    QL_REQUIRE(!models_.empty(), "model is empty");
    initialize(factorCorrelation);
}

EsgModel::EsgModel(const ProcessValues& values, const Matrix& correlation, bool factorCorrelation)
: correlation_(square(correlation)) {
    for (const auto& value : values) {
        models_.push_back(ext::dynamic_pointer_cast<ProcessModel>(value));
        QL_REQUIRE(models_.back(), "processModel type is required");
    }
    initialize(factorCorrelation);
}

void EsgModel::initialize(bool factorCorrelation) {
    Size additionalCount = 0;
    for (const auto& model : models_)
        additionalCount += model->addtional_value_num();
    values_ = Array(size(), 0.0);
    additionalValues_ = Array(additionalCount, 0.0);

    const Size rows = correlation_.rows();
    if (factorCorrelation) {
        QL_REQUIRE(rows == factor_size(), "correlation matrix_size("
                                              << rows << ") must be same to total_factor_size("
                                              << factor_size() << ") in models");
        cholesky_ = CholeskyDecomposition(correlation_);
    } else {
        QL_REQUIRE(rows == size(), "correlation matrix_size("
                                       << rows << ") must be same to model_size(" << size() << ")");
        cholesky_ = CholeskyDecomposition(make_extended_by_factor_correlation());
    }
}

Size EsgModel::factor_size() const {
    Size factors = 0;
    for (const auto& model : models_)
        factors += model->factors();
    return factors;
}

Matrix EsgModel::make_extended_by_factor_correlation() const {
    Matrix extended = QuantLib::IdentityMatrix(int(factor_size()));
    for (Size i = 0, row = 0; i < size(); row += models_[i++]->factors())
        for (Size j = 0, column = 0; j < size(); column += models_[j++]->factors())
            extended[row][column] = correlation_[i][j];
    return extended;
}

void EsgModel::set_timeGrid(const TimeGridExt& grid) const {
    for (const auto& model : models_)
        model->set_timeGrid(grid);
}

void EsgModel::set_location_and_random(const TimeGridExt& grid, Size seed) const {
    ProcessModel::Processes processes;
    for (Size i = 0, location = 0; i < size(); location += models_[i++]->factors()) {
        models_[i]->process_list(processes, i, location);
        models_[i]->set_model_internal_random(grid, seed);
    }
}

const Array& EsgModel::nextValue(const MultiPath& paths, Size i) {
    nextValue_thread_safe(paths, i, values_);
    return values_;
}

void EsgModel::nextValue_thread_safe(const MultiPath& paths, Size i, Array& out) const {
    for (Size k = 0; k < size(); ++k)
        out.at(k) = models_[k]->value(paths, i);
}

const Array& EsgModel::additional_nextValue(const MultiPath& paths, const TimeGridExt& grid,
                                            Size i) {
    Size next = 0;
    for (const auto& model : models_)
        for (const Real value : model->addtional_value(paths, grid, i))
            additionalValues_.at(next++) = value;
    return additionalValues_;
}

} // namespace scenariogenerator
