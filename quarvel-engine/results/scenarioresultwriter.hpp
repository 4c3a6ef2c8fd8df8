#pragma once

#include "results/archivewriter.hpp"
#include "results/records.hpp"
#include "time/timegrid.hpp"

#include <ql/math/array.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace QuantLib {

//! What a result file says about the generation that made it.
struct GenerationDescription {
    struct Model {
        std::string name, modelType;
    };
    struct Calc {
        std::string name, modelType, outputType, source;
    };

    std::vector<Model> models;
    std::vector<Calc> calcs;
    TimeGridExt timeGrid;
    Size sampleNum = 0;
    std::string randomType, randomSubtype; //!< stored in lower case
    bool randomMomentMatch = false, modelMomentMatch = false;
    BigNatural seed = 0, skip = 0; //!< stored as their low 32 bits
    std::string hashCode;
};

//! Writes one scenario result file; records.hpp lists its members.
/*! A generation makes the calls in the order in which they are declared; without write_template,
    members are added to those of the existing file. The file named is untouched until commit, and
    a writer that is dropped before it leaves nothing behind. */
class ScenarioResultWriter {
  public:
    using Rows = std::vector<std::vector<Real>>;

    //! Refuses a missing directory, and a description that the records cannot hold.
    ScenarioResultWriter(std::string filename, const GenerationDescription& generation);

    //! Starts the file anew with gen_info, timegrid and models.
    void write_template();

    //! Between start and end come all scenarios x assets x times values, in pieces of any length.
    //! A whole scenario at a time is fastest.
    const npy_info& write_data_start();
    void write_data(const Real* values, Size count);
    void write_data(const Array& values, Size count);
    void write_data(const Array& values) { write_data(values.begin(), values.size()); }
    void end_write_data();

    //! The same for a member of raw random numbers: scenarios x models x steps.
    const npy_info& write_rnd_data_start(const std::string& name);
    void write_rnd_data(const Array& values) { write_data(values); }
    void end_write_rnd_data() { end_write_data(); }

    //! Of each row, one value for each grid point.
    void write_singlepath_custom_data(const std::string& name, const Rows& rows);
    //! The top left corner of that many rows and columns.
    void write_array2d_data(const std::string& name, const Rows& rows, std::pair<Size, Size> shape);
    void write_input_json_data(const std::string& name, const std::string& text);

    //! A member of records. Mode "a" appends it; any other starts the file anew.
    template <class Record>
    void npz_complex_save(const std::string& name, const std::string& description,
                          const std::vector<Record>& records, const std::string& mode) {
        if (mode != "a")
            archive_.emplace(filename_, ArchiveWriter::Mode::Create);
        archive().save(name, create_complex_npy_header(description, {records.size()}),
                       records.data(), records.size() * sizeof(Record));
    }

    //! Completes the file and puts it in the place of the one named.
    void commit();

  private:
    const npy_info& startArray(const std::string& name, const std::vector<Size>& shape);
    ArchiveWriter& archive();

    std::string filename_;
    gen_info info_;
    std::vector<timegrid_item> points_;
    std::vector<model_item> assets_;
    std::optional<ArchiveWriter> archive_;
};

} // namespace QuantLib
