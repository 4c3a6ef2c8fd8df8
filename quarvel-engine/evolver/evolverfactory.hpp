#pragma once

#include "evolver/evolverbase.hpp"

namespace scenariogenerator {

//! Checks that the parts of a generation fit together, and builds its generator.
class EvolverFactory {
  public:
    using Generator = ext::shared_ptr<IEvolverBase>;

    //! Without calcs; with autoGenerate it has run once when it is returned.
    static Generator scenario_generator(const ProcessValues& models, const Matrix& corr,
                                        const TimeGridExt& grid,
                                        const ext::shared_ptr<IRsgWrapper>& rsg, bool autoGenerate,
                                        const std::string& filename, bool momentMatching);

    //! Names must differ by more than case and outer blanks, and calcs rest on these models alone.
    static Generator scenario_generator2(const ProcessValues& models, const ProcessValues& calcs,
                                         const Matrix& corr, const TimeGridExt& grid,
                                         const ext::shared_ptr<IRsgWrapper>& rsg,
                                         const std::string& filename, bool momentMatching);

    //! On normal numbers from the Mersenne twister with seed 1.
    static Generator scenario_generator2(const ProcessValues& models, const ProcessValues& calcs,
                                         const Matrix& corr, const TimeGridExt& grid,
                                         Size sampleNum, const std::string& filename,
                                         bool momentMatching);

    static ext::shared_ptr<QuantLib::ScenarioResultReader>
    scenario_result_reader(const std::string& filename);
};

} // namespace scenariogenerator
