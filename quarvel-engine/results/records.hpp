// The records of a scenario result file, byte for byte as they are stored.
//
// The file is a NumPy .npz archive. With M models, A assets (the models, then the calcs), N
// scenarios and T grid points, its members are, in this order:
//
//     gen_info          (1,)       the run
//     timegrid          (T,)
//     models            (A,)
//     data              (N, A, T)  every simulated value
//     average_data      (A, T)     with moment matching (M, T): the averages before matching
//     mm_average_data   (A, T)     only with moment matching
//     analytic_data     (M, T)
//     correlation       (M, M)
//     correlation_chol  (M, M)
//     input_json        (1,)       the caller's text
#pragma once

#include "results/npy.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace QuantLib {

//! A text padded with zero bytes; one that fills the field has no terminator.
template <Size Width>
struct TextField {
    static constexpr Size width = Width;

    //! A longer text is cut between two UTF-8 characters.
    TextField& operator=(const std::string& text) {
        Size length = std::min(text.size(), Width);
        while (length > 0 && (text[length] & 0xC0) == 0x80)
            --length;
        std::fill(std::copy_n(text.begin(), length, bytes), bytes + Width, '\0');
        return *this;
    }

    std::string text() const { return {bytes, std::find(bytes, bytes + Width, '\0')}; }

    char bytes[Width];
};

struct gen_info {
    std::int32_t asset_num, model_num, calc_num, timegrid_num, simul_num;
    TextField<8> ref_date;
    TextField<30> random_type, random_subtype;
    std::int32_t random_moment_match, model_moment_match, seed, skip;
    TextField<20> version;
    TextField<256> hashcode;

    static std::vector<col_type> columns() {
        return {{"asset_num", "i", 4},
                {"model_num", "i", 4},
                {"calc_num", "i", 4},
                {"timegrid_num", "i", 4},
                {"simul_num", "i", 4},
                {"ref_date", "S", 8},
                {"random_type", "S", 30},
                {"random_subtype", "S", 30},
                {"random_moment_match", "i", 4},
                {"model_moment_match", "i", 4},
                {"seed", "i", 4},
                {"skip", "i", 4},
                {"version", "S", 20},
                {"hashcode", "S", 256}};
    }
};

struct timegrid_item {
    std::int64_t date;
    TextField<8> date_str;
    double dt; //!< the step that leads to the point
    double time;

    static std::vector<col_type> columns() {
        return {{"date", "i", 8}, {"date_str", "S", 8}, {"dt", "f", 8}, {"time", "f", 8}};
    }
};

struct model_item {
    std::int32_t no;
    TextField<200> name;
    TextField<30> model_type, output_type;
    TextField<200> source;

    static std::vector<col_type> columns() {
        return {{"no", "i", 4},
                {"name", "S", 200},
                {"model_type", "S", 30},
                {"output_type", "S", 30},
                {"source", "S", 200}};
    }
};

static_assert(sizeof(gen_info) == 380 && sizeof(timegrid_item) == 32 && sizeof(model_item) == 464);

} // namespace QuantLib
