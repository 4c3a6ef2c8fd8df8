#include "structured/term.hpp"

namespace QuantLib {

void Term::descend(const ScenarioPath& path) {
    descent_.run(this, [&path](Term* term) {
        const Real value = term->compute(path);
        if (!term->descent_.interrupted())
            term->keep(value, path);
    });
}

} // namespace QuantLib
