#pragma once

#include "models/esgmodel.hpp"
#include "utilities/file.hpp"

namespace scenariogenerator {

//! The models' raw scenarios, kept in a temporary file until their mean is known.
class ParkedScenarios {
  public:
    //! The file is in the current directory, where it has a name only for a moment.
    explicit ParkedScenarios(ProcessModels models);

    //! Appends the models' current scenario.
    void park();
    //! Stands between the last park and the first restoreMatched.
    void rewind() { file_.seek(0); }
    //! Makes the next scenario the models' current one, with its moments matched.
    void restoreMatched();

  private:
    ProcessModels models_;
    std::vector<Array> rows_;
    //! Of the rate models, whose bond returns need the shocks of their own scenario.
    std::vector<Array*> shocks_;
    QuantLib::File file_;
};

} // namespace scenariogenerator
