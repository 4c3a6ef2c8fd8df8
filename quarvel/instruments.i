// The holders of instruments and pricing engines. Read an instrument's results only through
// held<T>($self), which applies the expiry rule.

%{
using QuantLib::Instrument;
using QuantLib::PricingEngine;
%}

%holder(PricingEngine)
class PricingEngine {};

%extend boost::shared_ptr<Instrument> {
    %held_reader(Instrument, Real, NPV, const)
    %held_reader(Instrument, Real, errorEstimate, const)
}
%observable_holder(Instrument)
class Instrument {
  public:
    bool isExpired() const;
    void setPricingEngine(const boost::shared_ptr<PricingEngine>&);
    void recalculate();
    void freeze();
    void unfreeze();
};

%sequence_class(InstrumentVector, boost::shared_ptr<Instrument>)
