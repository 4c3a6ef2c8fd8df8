#include "math/views.hpp"

#include "math/arrays.hpp"

#include <stdexcept>
#include <utility>

namespace QuantLib {
namespace {

Size below(Size bound, Size index) {
    if (index >= bound)
        throw std::out_of_range("matrix index out of range");
    return index;
}

} // namespace

MatrixRow::MatrixRow(ext::shared_ptr<Matrix> matrix, Size row)
: matrix_(std::move(matrix)), row_(below(matrix_->rows(), row)) {}

Real& MatrixRow::operator[](Size column) const {
    return (*matrix_)[row_][below(matrix_->columns(), column)];
}

LexicographicalViewExt::LexicographicalViewExt(ext::shared_ptr<Array> array, Size xSize)
: array_(std::move(array)), xSize_(xSize) {
    QL_REQUIRE(xSize > 0 && array_->size() % xSize == 0,
               "The x size of the view is not an exact divisor"
               "of the size of the underlying sequence");
}

LexicographicalViewExt::Column LexicographicalViewExt::operator[](Size x) const {
    return {*this, x};
}

std::string LexicographicalViewExt::text() const {
    std::string text;
    for (Size y = 0; y < ySize(); ++y) {
        const Real* row = array_->begin() + y * xSize_;
        text += '\n' + joinedNumbers(row, row + xSize_, ",");
    }
    return text + '\n';
}

LexicographicalViewExt::Column::Column(LexicographicalViewExt view, Size x)
: view_(std::move(view)), x_(below(view_.xSize(), x)) {}

Real& LexicographicalViewExt::Column::operator[](Size y) const {
    return (*view_.array_)[x_ + below(view_.ySize(), y) * view_.xSize_];
}

} // namespace QuantLib
