// Views that read and write the elements of a matrix or an array. Each shares ownership of what
// it looks at, and throws std::out_of_range for an index outside it.
#pragma once

#include <ql/math/matrix.hpp>
#include <ql/shared_ptr.hpp>

#include <string>

namespace QuantLib {

//! One row of a matrix.
class MatrixRow {
  public:
    MatrixRow(ext::shared_ptr<Matrix> matrix, Size row);
    Real& operator[](Size column) const;

  private:
    ext::shared_ptr<Matrix> matrix_;
    Size row_;
};

//! An array seen as a grid, with the element (x, y) at x + y * xSize.
class LexicographicalViewExt {
  public:
    class Column;

    LexicographicalViewExt(ext::shared_ptr<Array> array, Size xSize);

    Size xSize() const { return xSize_; }
    Size ySize() const { return array_->size() / xSize_; }
    Column operator[](Size x) const;

    //! One line for each y, between line breaks.
    std::string text() const;

  private:
    ext::shared_ptr<Array> array_;
    Size xSize_;
};

//! The elements of a view that have one x.
class LexicographicalViewExt::Column {
  public:
    Column(LexicographicalViewExt view, Size x);
    Real& operator[](Size y) const;

  private:
    LexicographicalViewExt view_;
    Size x_;
};

} // namespace QuantLib
