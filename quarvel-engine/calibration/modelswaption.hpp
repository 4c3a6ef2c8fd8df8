#pragma once

#include "models/processvalue.hpp"

#include <ql/time/period.hpp>

namespace QuantLib {

//! A one-factor model's price of a European swaption on a quarterly won swap of nominal 1.
/*! It is the option that is out of the money; with the null strike, the receiver at the money. */
Real model_swaption(const ext::shared_ptr<scenariogenerator::ProcessValue>& model,
                    const Period& expiry, const Period& tenor, Rate strike);

} // namespace QuantLib
