// The Python interface. These files declare and forward; logic belongs in the engine.
//
// Types are declared under the names that Python users see in messages and docstrings, and each
// file brings those names into the wrapper's global scope with using-declarations. The order of
// the files is the order in which the constants are published.
%module quarvel

%include "support/frame.i"

%include "dates.i"
%include "sequences.i"
%include "arrays.i"
%include "observers.i"
%include "settings.i"
%include "calendars.i"
%include "daycounters.i"
%include "currencies.i"
%include "interestrates.i"
%include "names.i"
%include "quotes.i"
%include "termstructures.i"
%include "interpolations.i"
%include "indexes.i"
%include "curves.i"
%include "volatilities.i"
%include "timegrids.i"
%include "parameters.i"
%include "results.i"
%include "instruments.i"
%include "schedules.i"
%include "cashflows.i"
%include "legs.i"
%include "bonds.i"
%include "bondfunctions.i"
%include "randomnumbers.i"
%include "processvalues.i"
%include "models.i"
%include "generators.i"
%include "solvers.i"
%include "optimization.i"
%include "options.i"
%include "money.i"
%include "swaps.i"
