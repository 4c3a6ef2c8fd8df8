// Builders in the manner of the library's GenericPseudoRandom and GenericLowDiscrepancy, for a
// mean that is already known. RsgFactory matches a copy of the plain generator instead: built a
// second time from a seed of 0, it would draw other numbers.
#pragma once

#include "randomnumbers/momentmatching.hpp"
#include "randomnumbers/sobolrsg.hpp"

#include <ql/math/randomnumbers/randomsequencegenerator.hpp>
#include <ql/shared_ptr.hpp>

#include <type_traits>

namespace QuantLib {

//! Generators that apply the inverse distribution IC to the uniform sequence generator USG.
template <class USG, class IC>
struct InversionTraits {
    //! Copied into every generator; while it is empty, they take the default IC.
    static inline ext::shared_ptr<IC> icInstance;

  protected:
    static InverseCumulativeRsg<USG, IC> inverted(const USG& uniforms) {
        return {uniforms, icInstance ? *icInstance : IC()};
    }
};

template <class USG, class IC>
struct GenericLowDiscrepancyMM : InversionTraits<USG, IC> {
    static InverseCumulativeRsgMM<USG, IC>
    make_sequence_generator(Size dimension, const Sample<std::vector<Real>>& mean,
                            [[maybe_unused]] BigNatural seed) {
        using Base = InversionTraits<USG, IC>;
        if constexpr (std::is_constructible_v<USG, Size, BigNatural>)
            return {Base::inverted(USG(dimension, seed)), mean.value};
        else // Faure's sequence has no random element
            return {Base::inverted(USG(dimension)), mean.value};
    }
};

template <class URNG, class IC>
using GenericPseudoRandomMM = GenericLowDiscrepancyMM<RandomSequenceGenerator<URNG>, IC>;

//! Sobol generators with chosen direction integers, after their first `skip` points.
template <class IC>
struct SobolRsgLowDiscrepancy : InversionTraits<SobolRsgExt, IC> {
    static InverseCumulativeRsg<SobolRsgExt, IC>
    make_sequence_generator(Size dimension, BigNatural seed, Size skip,
                            SobolRsg::DirectionIntegers directionIntegers) {
        return SobolRsgLowDiscrepancy::inverted({dimension, seed, skip, directionIntegers});
    }

    static InverseCumulativeRsgMM<SobolRsgExt, IC>
    make_sequence_generator_mm(Size dimension, BigNatural seed, Size skip,
                               const Sample<std::vector<Real>>& mean,
                               SobolRsg::DirectionIntegers directionIntegers) {
        return {make_sequence_generator(dimension, seed, skip, directionIntegers), mean.value};
    }
};

} // namespace QuantLib
