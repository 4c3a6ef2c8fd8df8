// Generators whose first draws have a mean of zero at every position. Numbers are shifted, never
// scaled, and no draw is stored: the mean is taken over a copy of the generator that then serves.
#pragma once

#include "randomnumbers/boxmullergaussianrsg.hpp"
#include "randomnumbers/haltonrsg.hpp"

#include <ql/errors.hpp>
#include <ql/math/randomnumbers/inversecumulativersg.hpp>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace QuantLib {

template <class G>
void discardSequences(const G& rsg, Size count) {
    for (Size i = 0; i < count; ++i)
        rsg.nextSequence();
}

//! The mean, position by position, of the sampleNum draws that follow the next `skip`.
/*! The draws are summed in parts of equal size, the last taking the remainder. */
class RsgMomentMatching {
  public:
    //! For pseudo-random generators: part p > 0 draws from a stream seeded with seed + 1000 p.
    template <class G>
    static std::vector<Real> momentMatching_rsg_for_parallel(BigNatural seed, Size sampleNum,
                                                             Size skip, Size dimension,
                                                             const G& rsg, int parts) {
        return mean(sampleNum, skip, dimension, rsg, parts, [&](G& copy, Size part) {
            copy.setSeed(seed + 1000 * part);
            discardSequences(copy, skip);
        });
    }

    //! For low-discrepancy generators: the parts follow each other in the one sequence.
    template <class G>
    static std::vector<Real>
    momentMatching_rsg_no_skip_for_parallel(BigNatural /* seed */, Size sampleNum, Size skip,
                                            Size dimension, const G& rsg, int parts) {
        return mean(sampleNum, skip, dimension, rsg, parts, [](G&, Size) {});
    }

  private:
    template <class G, class StartLaterPart>
    static std::vector<Real> mean(Size sampleNum, Size skip, Size dimension, G rsg, int parts,
                                  StartLaterPart startLaterPart) {
        QL_REQUIRE(parts > 0, "number of parts must be positive");
        QL_REQUIRE(dimension <= rsg.dimension(), "moment matching dimension is not valid");
        discardSequences(rsg, skip);

        std::vector<Real> total(dimension);
        for (int part = 0; part < parts; ++part) {
            if (part > 0)
                startLaterPart(rsg, part);
            const Size count = sampleNum / parts + (part == parts - 1 ? sampleNum % parts : 0);
            std::vector<Real> sum(dimension);
            for (Size i = 0; i < count; ++i)
                add(rsg.nextSequence().value, sum);
            add(sum, total);
        }
        for (Real& value : total)
            value /= Real(sampleNum);
        return total;
    }

    static void add(const std::vector<Real>& terms, std::vector<Real>& sum) {
        std::transform(sum.begin(), sum.end(), terms.begin(), sum.begin(), std::plus<>());
    }
};

//! The draws of the generator G, less a fixed mean.
template <class G>
class MomentMatchedRsg {
  public:
    using sample_type = Sample<std::vector<Real>>;

    MomentMatchedRsg(G plain, std::vector<Real> mean)
    : plain_(std::move(plain)), mean_(std::move(mean)),
      sequence_(std::vector<Real>(mean_.size()), 1.0) {
        QL_REQUIRE(mean_.size() == plain_.dimension(), "moment matching dimension is not valid");
    }

    const sample_type& nextSequence() const {
        const std::vector<Real>& values = plain_.nextSequence().value;
        std::transform(values.begin(), values.end(), mean_.begin(), sequence_.value.begin(),
                       std::minus<>());
        return sequence_;
    }

  private:
    G plain_;
    std::vector<Real> mean_;
    mutable sample_type sequence_;
};

template <class USG, class IC>
using InverseCumulativeRsgMM = MomentMatchedRsg<InverseCumulativeRsg<USG, IC>>;
using BoxMullerGaussianRsgMM = MomentMatchedRsg<BoxMullerGaussianRsg>;
using HaltonRsgMM = MomentMatchedRsg<HaltonRsgExt>;

} // namespace QuantLib
