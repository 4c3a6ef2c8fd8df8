// Scenario result files, read back. Each proxy owns its reader outright.

%{
#include "results/scenarioresultreader.hpp"

using QuantLib::ScenarioResultReader;
%}

%rename(core_ScenarioResult) ScenarioResultReader;
class ScenarioResultReader {
  public:
    ScenarioResultReader(std::string fileName);

    // The Python layer builds its public methods over these.
    %rename("_%s") multiPath;
    %rename("_%s") assetPath;
    %rename("_%s") multiPathTPos;
    %rename("_%s") multiPathTPosInterpolateTime;
    %rename("_%s") multiPathTPosInterpolateDate;
    %rename("_%s") multiPathAllTPos;
    %rename("_%s") multiPathAllTPosInterpolateTime;
    %rename("_%s") multiPathAllTPosInterpolateDate;
    %rename("_%s") genInfo;

    std::vector<std::vector<double>> multiPath(Size scenCount) const;
    std::vector<std::vector<double>> assetPath(Size assetCount) const;
    std::vector<double> multiPathTPos(Size scenCount, Size t_pos) const;
    std::vector<double> multiPathTPosInterpolateTime(Size scenCount, double t) const;
    std::vector<double> multiPathTPosInterpolateDate(Size scenCount, Date date) const;
    std::vector<std::vector<double>> multiPathAllTPos(Size t_pos) const;
    std::vector<std::vector<double>> multiPathAllTPosInterpolateTime(double t) const;
    std::vector<std::vector<double>> multiPathAllTPosInterpolateDate(Date date) const;
    std::vector<std::vector<double>> analytic_multiPath() const;
    std::vector<std::vector<double>> average_multiPath() const;
    std::vector<std::string> genInfo() const;

    TimeGrid timeGrid() const;
    Date refDate() const;
    double maxTime() const;
    Date maxDate() const;

    int assetNum() const;
    int calcNum() const;
    int timegridNum() const;
    int simulNum() const;
    std::string randomType() const;
    std::string randomSubtype() const;
    int randomMomentMatch() const;
    int modelMomentMatch() const;
    int seed() const;
    int skip() const;
    std::string hashCode() const;
    std::string filename() const;
};
