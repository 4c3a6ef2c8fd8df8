#pragma once

#include "models/esgmodel.hpp"
#include "randomnumbers/irsgwrapper.hpp"
#include "results/scenarioresultreader.hpp"

namespace scenariogenerator {

using QuantLib::IRsgWrapper, QuantLib::StaticCalcNoArgType;

//! What a scenario generator knows about its runs.
struct GenerationRecord {
    TimeGridExt timeGrid;
    bool generated = false;
    std::string timestamp; //!< of the last completed run
    Size timeCount = 0, modelCount = 0, sampleNum = 0;
    //! The caller's texts, which go into the result file.
    std::string hashCode, inputJson;
};

enum class StaticCalcSingleArgType {};

//! A scenario generator. It shares its models and its random generator with the caller.
class IEvolverBase {
  public:
    virtual ~IEvolverBase() = default;

    //! A whole run. The random generator goes on from where it stands.
    virtual void generate() = 0;

    //! The expected path of each model.
    std::vector<QuantLib::Path> analytic_value() const;

    //! \name Empty, unless the generator keeps its scenarios in memory
    //@{
    virtual MultiPath multipath(Size /*scen*/) const { return {}; }
    virtual std::vector<Real> multipath_t_pos(Size /*scen*/, Size /*tPos*/) const { return {}; }
    virtual Matrix statistics_noArg(StaticCalcNoArgType) const { return {}; }
    virtual Matrix statistics_singleArg(StaticCalcSingleArgType, Real) const { return {}; }
    virtual Matrix modelpath(Size /*index*/) const { return {}; }
    //@}

    GenerationRecord genInfo;

  protected:
    //! Prepares the models on the grid.
    IEvolverBase(ext::shared_ptr<EsgModel> esgModel, ext::shared_ptr<IRsgWrapper> rsg,
                 const TimeGridExt& grid);

    ext::shared_ptr<EsgModel> esgModel_;
    ext::shared_ptr<IRsgWrapper> rsg_;
};

} // namespace scenariogenerator
