// The sequence classes of the basic types.

%sequence_class(PeriodVector, Period)
%sequence_class(PeriodIntervalVector, PeriodInterval)
%sequence_class(DateVector, Date)
%sequence_class(IntVector, int)
%sequence_class(UnsignedIntVector, unsigned int)
%sequence_class(DoubleVector, double)
%sequence_class(DoubleVectorVector, std::vector<double>)
%sequence_class(StrVector, std::string)
%sequence_class(StrVectorVector, std::vector<std::string>)
%sequence_class(BoolVector, bool)
%sequence_class(BoolVectorVector, std::vector<bool>)
