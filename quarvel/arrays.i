// Arrays, matrices, their views and the matrix functions.

%{
#include "math/arrays.hpp"
#include "math/matrices.hpp"
#include "math/views.hpp"

#include <ql/math/matrixutilities/pseudosqrt.hpp>

using QuantLib::IdentityMatrix;
using QuantLib::MatrixFactory;
using QuantLib::MatrixRow;
using QuantLib::SalvagingAlgorithm;
using DefaultLexicographicalView = QuantLib::LexicographicalViewExt;
using DefaultLexicographicalViewColumn = DefaultLexicographicalView::Column;
%}

class Array {
  public:
    Array();
    %extend {
        Array(Size n, Real fill = 0.0) { return new Array(n, fill); }
        Array(const Array& arg1) { return new Array(arg1); }
        ~Array() { SharedValues<Array>::release($self); }

        Size __len__() const { return $self->size(); }
        bool __nonzero__() { return !$self->empty(); }
        std::string __str__() { return arrayText(*$self); }

        Real __getitem__(Integer i) { return element(*$self, i); }
        void __setitem__(Integer i, Real x) { element(*$self, i) = x; }
        Array __getslice__(Integer i, Integer j) { return slice(*$self, i, j); }
        void __setslice__(Integer i, Integer j, const Array& rhs) {
            assignSlice(*$self, i, j, rhs);
        }

        Array __add__(const Array& a) { return *$self + a; }
        Array __sub__(const Array& a) { return *$self - a; }
        Array __mul__(Real a) { return *$self * a; }
        Real __mul__(const Array& a) { return DotProduct(*$self, a); }
        Array __mul__(const Matrix& a) { return *$self * a; }
        Array __rmul__(Real a) { return *$self * a; }
        Array __div__(Real a) { return *$self / a; }
    }
};

// A view that Python indexes for its elements, and that only its owner can make.
%define %element_view(NAME)
%nodefaultctor NAME;
%feature("valuewrapper") NAME;
class NAME {
  public:
    %extend {
        Real __getitem__(Size i) { return (*$self)[i]; }
        void __setitem__(Size i, Real x) { (*$self)[i] = x; }
    }
};
%enddef

%element_view(MatrixRow)
%element_view(DefaultLexicographicalViewColumn)

%rename(LexicographicalView) DefaultLexicographicalView;
class DefaultLexicographicalView {
  public:
    Size xSize() const;
    Size ySize() const;
    %extend {
        DefaultLexicographicalView(Array& a, Size xSize) {
            return new DefaultLexicographicalView(SharedValues<Array>::share(&a), xSize);
        }
        std::string __str__() { return $self->text(); }
        DefaultLexicographicalViewColumn __getitem__(Size i) { return (*$self)[i]; }
    }
};

class Matrix {
  public:
    Matrix();
    Size rows() const;
    Size columns() const;
    %extend {
        Matrix(Size rows, Size columns, Real fill = 0.0) {
            return new Matrix(MatrixFactory::filled(rows, columns, fill));
        }
        Matrix(const Matrix& arg1) { return new Matrix(arg1); }
        Matrix(std::vector<std::vector<Real> > vec2D) {
            return new Matrix(MatrixFactory::from_2dvector(vec2D));
        }
        ~Matrix() { SharedValues<Matrix>::release($self); }

        std::string __str__() { return matrixText(*$self); }
        std::vector<std::vector<double> > toTuple() { return rowsOf(*$self); }
        MatrixRow __getitem__(Size i) { return {SharedValues<Matrix>::share($self), i}; }

        Matrix __add__(const Matrix& m) { return *$self + m; }
        Matrix __sub__(const Matrix& m) { return *$self - m; }
        Matrix __mul__(Real x) { return *$self * x; }
        Array __mul__(const Array& x) { return *$self * x; }
        Matrix __mul__(const Matrix& x) { return product(*$self, x); }
        Matrix __rmul__(Real x) { return x * *$self; }
        Array __rmul__(const Array& x) { return x * *$self; }
        Matrix __rmul__(const Matrix& x) { return product(x, *$self); }
        Matrix __div__(Real x) { return *$self / x; }
    }
};

%rename(NoAlgorithm) SalvagingAlgorithm::None;
struct SalvagingAlgorithm {
    enum Type { None, Spectral };
};

Matrix transpose(const Matrix& m);
Matrix outerProduct(const Array& v1, const Array& v2);
Matrix pseudoSqrt(const Matrix& m, SalvagingAlgorithm::Type a);
Matrix IdentityMatrix(int dim);
