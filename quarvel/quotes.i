%{
#include <ql/quotes/simplequote.hpp>

using QuantLib::Quote;
using QuantLib::SimpleQuote;
%}

%observable_holder(Quote)
class Quote {
  public:
    Real value() const;
};

%testable_handle(Quote)
%relinkable_handle(Quote)

%holder_subclass(SimpleQuote, SimpleQuotePtr, boost::shared_ptr<Quote>) {
  public:
    %extend {
        SimpleQuotePtr(Real value) { return new SimpleQuotePtr(new SimpleQuote(value)); }
        void setValue(Real value) { held<SimpleQuote>($self)->setValue(value); }
    }
};

%sequence_class(QuoteVector, boost::shared_ptr<Quote>)
%sequence_class(QuoteVectorVector, std::vector<boost::shared_ptr<Quote> >)
%sequence_class(QuoteHandleVector, Handle<Quote>)
%sequence_class(QuoteHandleVectorVector, std::vector<Handle<Quote> >)
%sequence_class(RelinkableQuoteHandleVector, RelinkableHandle<Quote>)
%sequence_class(RelinkableQuoteHandleVectorVector, std::vector<RelinkableHandle<Quote> >)
