/*
 * Builds the results file text from a ModelState as one string of Latin-1 bytes. ResultsFileText
 * creates a ResultsFileWriter, whose write runs the sections in a fixed order and returns the
 * string. Each row is a Line temporary: its items are appended to the string, and the row's CR LF
 * is added when the Line is destroyed. Text items pass through Latin1FromUtf8 and line-break
 * normalisation, and numbers pass through ResultsNumber. The emission-to-air block is always
 * written, and the emission-to-water block only when the water area is nonzero.
 * TextsLosingCharacters lets a caller find out beforehand which user texts would turn into "?".
 */
#include "writers/results_file.h"

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include "kesmo_version.h"
#include "numtext/number_text.h"
#include "writers/latin1_text.h"

namespace {

// Builds one number cell. A space stands before a non-negative value and a space follows every
// value, so positive and negative numbers take the same room: if DefaultText gives "2.5", the item
// is " 2.5 "; if it gives "-2.5", the item is "-2.5 ". A NaN fails value >= 0 and gets no leading
// space.
template <typename Number>
std::string NumberItem(Number value)
{
    std::string item;
    if (value >= 0) {
        item += ' ';  // where a negative number has its minus sign
    }
    item += DefaultText(value);
    item += ' ';
    return item;
}

}  // namespace

std::string ResultsNumber(float value) { return NumberItem(value); }
std::string ResultsNumber(double value) { return NumberItem(value); }

std::string ResultsNumber(const std::optional<double>& value)
{
    // An empty optional gives an empty string, so the cell between its commas stays blank.
    if (!value) {
        return "";
    }
    // The sum is formed in 32-bit floats and only leaves them once it would
    // overflow, so within range it holds a 32-bit value exactly.
    if (std::abs(*value) <= std::numeric_limits<float>::max()) {
        // Within float range the value is written through the float overload, like the float
        // members of the model. For example, 12.0 goes this way, while 1e39 is above the float
        // maximum of about 3.4e38 and is written as a double.
        return ResultsNumber(static_cast<float>(*value));
    }
    return ResultsNumber(*value);
}

namespace {

// A line break the user typed into a comment or a name (LF, CR or CR LF) is
// kept, but as CR LF, so that every line of the file ends the same way.
std::string WithCrLfBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // Each CR, LF or CR LF becomes one CR LF. For example, "a\rb\nc\r\nd" becomes
    // "a\r\nb\r\nc\r\nd", while "\n\r" is two breaks and becomes two CR LF.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            // A CR followed by LF consumes both characters, so a CR LF the user typed gives one
            // break and not two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

// One line of the file: items follow each other with nothing in between; the
// line's CR LF is added when the statement that built it ends.
class Line {
public:
    explicit Line(std::string& out) : out_(out) {}
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line() { out_ += "\r\n"; }

    // Literal texts and the text members of the model state.
    Line& operator<<(std::string_view text)
    {
        // Each text item is converted to Latin-1 on its own, so every byte added to out_ is
        // Latin-1, and a character Latin-1 cannot hold becomes "?". The breaks are normalised
        // after conversion, which is possible because CR and LF are unchanged by the conversion.
        out_ += WithCrLfBreaks(Latin1FromUtf8(text));
        return *this;
    }
    // Passes string literals on to the string_view overload, so labels get the same Latin-1 and
    // line-break treatment as the model's texts.
    Line& operator<<(const char* text) { return *this << std::string_view(text); }
    Line& operator<<(float value)
    {
        out_ += ResultsNumber(value);
        return *this;
    }
    Line& operator<<(double value)
    {
        out_ += ResultsNumber(value);
        return *this;
    }
    // A missing value adds nothing, which leaves a blank cell.
    Line& operator<<(const std::optional<double>& value)
    {
        out_ += ResultsNumber(value);
        return *this;
    }

private:
    // Refers to the writer's string, so a Line must not outlive the ResultsFileWriter that made
    // it.
    std::string& out_;
};

// Holds references to the model and the timestamp, which must stay alive while write runs. write
// moves the built text out, so each writer is used for one call, as ResultsFileText does.
class ResultsFileWriter {
public:
    ResultsFileWriter(const ModelState& m, const SaveTimestamp& when) : m(m), when(when) {}

    std::string write()
    {
        // The call order is the file's layout. Each section adds its own empty lines before or
        // after itself: chemicalParameters ends with two, halfLives starts with two, and
        // partitionCoefficients adds none after itself.
        header();
        chemicalParameters();
        partitionCoefficients();
        halfLives();
        environmentalParameters();
        transportVelocities();
        processDValues();
        scenarioBlock(EmitToAir);
        // With a water area of exactly zero, the file ends after the emission-to-air block.
        if (m.Area[Water] != 0) {
            scenarioBlock(EmitToWater);
        }
        return std::move(out);
    }

private:
    // Returning the Line by value works with its deleted copy constructor only because C++17
    // guarantees copy elision for a returned prvalue.
    Line line() { return Line(out); }
    void empty(int count = 1)
    {
        // Each unused temporary dies at once and writes a bare CR LF. A count of zero or less
        // writes nothing.
        for (int i = 0; i < count; ++i) {
            line();
        }
    }
    // Exact comparison with the type constants. A ChemType that equals none of Type1, Type2 or
    // Type3 gets only the section headings and no type-specific rows in the sections that branch
    // on the type.
    bool isType(float type) const { return m.ChemType == type; }

    void header();
    void chemicalParameters();
    void partitionCoefficients();
    void halfLives();
    void environmentalParameters();
    void transportVelocities();
    void processDValues();
    void scenarioBlock(int s);
    void airSummary(int s);
    void waterSummary(int s);
    void totals(int s);
    void fugacityTable(int s);
    void phaseProperties(int s);
    void reactionTable(int s);
    void intermediaTransport(int s);

    const ModelState& m;
    const SaveTimestamp& when;
    std::string out;
};

void ResultsFileWriter::header()
{
    line() << "Kesmo MODEL";
    line() << KesmoVersionLine;
    line() << "Released September 2003.";
    empty();
    line() << "Simulation ID:," << m.SimID;
    // With an empty comment this row is left out and the file is one row shorter. A comment
    // holding line breaks spans several rows of the file.
    if (!m.SimComment.empty()) {
        line() << "Addition Description/Comments:," << m.SimComment;
    }
    // The date and time come as text from the SaveTimestamp and are written exactly as given.
    line() << "Date:," << when.date << ",Time:," << when.time;
    empty(2);
    line() << "CHEMICAL NAME:," << m.ChemName;
    line() << "ENVIRONMENT NAME:," << m.EnvName;
    empty(2);
}

void ResultsFileWriter::chemicalParameters()
{
    const std::string& deg = m.DegreeSign;
    const std::string& cubed = m.CubedSign;
    line() << "CHEMICAL PARAMETERS";
    empty();
    line() << "Chemical Properties";
    empty();
    // A trailing comma follows the type value and leaves an empty unit cell.
    line() << "Chemical Type," << m.ChemType << ",";
    line() << "Molar Mass," << m.MolarMass << ",g/mol";
    line() << "Data Temperature," << m.DataTempC << "," << deg << "C," << m.DataTempK << ",K";
    // Solubility, vapour pressure, Henry's constant and the Kow and Kaw rows are written only for
    // a type-1 chemical.
    if (isType(Type1)) {
        line() << "Water Solubility," << m.WaterSolubility << ",g/m" << cubed << ","
               << m.MolarSolubility << ",mol/m" << cubed;
        line() << "Vapour Pressure," << m.VapourPressure << ",Pa";
        line() << ",The Vapour Pressure is that of the chemical in the state (solid or liquid) "
                  "corresponding to the data temperature.";
        line() << "Melting Point," << m.MeltingPoint << "," << deg << "C";
        // The fugacity ratio and sub-cooled vapour pressure are written only when the chemical
        // melts above the data temperature: melting at 80 °C with data at 25 °C gives both rows.
        // Otherwise, for example melting at 5 °C, two empty rows take their place so that the rows
        // below keep their positions.
        if (m.MeltingPoint > m.DataTempC) {
            line() << "Fugacity Ratio," << m.FugacityRatio;
            line() << "Sub-cooled Liquid Vapour Pressure," << m.LiquidVapourPressure << ",Pa";
        } else {
            empty(2);
        }
        line() << "Henry's Law Constant," << m.HenryConstant << ",Pa.m" << cubed << "/mol";
        empty();
        // In the column heads, Enthalpy stands in the third column and Adjusted in the fifth. The
        // log rows leave the enthalpy cell blank with ",,,".
        line() << ",,Enthalpy,,Adjusted";
        line() << "Log Kow," << m.LogKow << ",,," << m.LogKowAdjusted;
        line() << "Kow," << m.Kow << "," << m.EnthalpyKow << ",kJ/mol," << m.KowAdjusted;
        line() << "Log Kaw," << m.LogKaw << ",,," << m.LogKawAdjusted;
        line() << "Kaw," << m.Kaw << "," << m.EnthalpyKaw << ",kJ/mol," << m.KawAdjusted;
    }
    empty(2);
}

void ResultsFileWriter::partitionCoefficients()
{
    line() << "Partition Coefficients";
    empty();
    // Each chemical type has its own set of partition rows. A type-3 chemical's coefficients are
    // relative to air and have no L/kg column.
    if (isType(Type1)) {
        line() << ",Dimensionless,L/kg";
        line() << "Organic Carbon-Water (Koc),-," << m.Koc;
        line() << "Soil Solids-Water," << m.KSoilWater << "," << m.KdSoil;
        line() << "Sediment Solids-Water," << m.KSedimentWater << "," << m.KdSediment;
        line() << "Suspended Particles-Water," << m.KParticlesWater << "," << m.KdParticles;
        line() << "Fish-Water," << m.FishKow << "," << m.KdFish;
        line() << "Aerosol-Air," << m.KAerosolAir << ",-";
    } else if (isType(Type2)) {
        line() << ",Dimensionless,L/kg";
        line() << "Air-Water (Kaw)," << m.KAirWater << ",-";
        line() << "Soil Solids-Water," << m.KSoilWater << "," << m.KdSoil;
        line() << "Sediment Solids-Water," << m.KSedimentWater << "," << m.KdSediment;
        line() << "Suspended Particles-Water," << m.KParticlesWater << "," << m.KdParticles;
        line() << "Fish-Water," << m.KFishWater << "," << m.KdFish;
        line() << "Aerosol-Water," << m.KAerosolWater << ",-";
        line() << "Vegetation-Water," << m.KVegetationWater << ",-";
    } else if (isType(Type3)) {
        line() << ",Dimensionless";
        line() << "Water-Air," << m.KWaterAir;
        line() << "Soil Solids-Air," << m.KSoilAir;
        line() << "Sediment Solids-Air," << m.KSedimentAir;
        line() << "Suspended Particles-Air," << m.KParticlesAir;
        line() << "Fish-Air," << m.KFishAir;
        line() << "Aerosol-Air," << m.KAerosolAir;
        line() << "Vegetation-Air," << m.KVegetationAir;
    }
}

void ResultsFileWriter::halfLives()
{
    struct Row {
        const char* label;
        Compartment medium;
    };
    // Each label carries its own trailing comma. Indented labels are phases listed under the
    // medium above them.
    static constexpr Row rows[] = {
        {"Air,", Air},
        {"  Aerosol,", Aerosol},
        {"Water,", Water},
        {"  Suspended Particles,", SuspendedParticles},
        {"  Fish,", Fish},
        {"Soil,", Soil},
        {"Sediment,", Sediment},
        {"Vegetation,", Vegetation},
    };
    const bool type1 = isType(Type1);
    empty(2);
    line() << "Half-lives";
    empty();
    // A type-1 chemical gets two extra columns, activation energy and adjusted rate constant, in
    // both the head rows and each data row.
    if (type1) {
        line() << ",Half-life, Half-life,Reaction Rate Constant, Activation Energy, Adjusted "
                  "Reaction Rate Constant";
        line() << ",h,d,1/h,kJ/mol,1/h";
    } else {
        line() << ",Half-life, Half-life,Reaction Rate Constant";
        line() << ",h,d,1/h";
    }
    for (const Row& row : rows) {
        // The Compartment value serves as the index into the per-medium arrays.
        const int k = row.medium;
        // A named Line lets the type-1 columns be appended to the same row. The row's CR LF is
        // written when l leaves scope at the end of each iteration.
        Line l = line();
        l << row.label << m.HalfLife[k] << "," << m.HalfLifeDays[k] << "," << m.RateConst[k];
        if (type1) {
            l << "," << m.ActivationEnergy[k] << "," << m.RateConstAdjusted[k];
        }
    }
}

void ResultsFileWriter::environmentalParameters()
{
    const std::string& deg = m.DegreeSign;
    const std::string& sq = m.SquaredSign;
    const std::string& cubed = m.CubedSign;
    empty(2);
    line() << "ENVIRONMENTAL PARAMETERS";
    empty();
    line() << "Environment Temperature," << m.EnvTempC << "," << deg << "C," << m.EnvTempK << ",K";
    empty();
    line() << "Dimensions";
    empty();
    line() << ",Area,Depth,Volume,Volume,Density";
    line() << ",m" << sq << ",m,Fraction,m" << cubed << ",kg/m" << cubed;

    // Area, Depth, then "-" for the fraction column, then Volume and Density.
    auto bulk = [&](const char* label, Compartment c) {
        line() << label << m.Area[c] << "," << m.Depth[c] << ",-," << m.Volume[c] << ","
               << m.BulkDensity[c];
    };
    // A phase whose volume fraction is entered; air vapour and water are the
    // remainders and show a dash instead.
    auto phase = [&](const char* label, Compartment c, Phase p) {
        line() << label << m.VolumeFraction[c][p] << "," << m.PhaseVolume[c][p] << ","
               << m.PhaseDensity[c][p];
    };
    // The label carries dashes for Area, Depth and Fraction, so only the phase volume and density
    // follow.
    auto remainder = [&](const char* label, Compartment c, Phase p) {
        line() << label << m.PhaseVolume[c][p] << "," << m.PhaseDensity[c][p];
    };
    bulk("Air:  Bulk,", Air);
    // Air vapour and water are the remainders of their compartments and so use remainder. The
    // entered phases below use phase, whose label supplies dashes only for Area and Depth.
    remainder("       Air Vapour,-,-,-,", Air, PhaseAir);
    phase("       Aerosol,-,-,", Air, PhaseSolid);
    bulk("Water: Bulk,", Water);
    remainder("       Water,-,-,-,", Water, PhaseWater);
    phase("       Susp. Particles,-,-,", Water, PhaseSolid);
    phase("       Fish,-,-,", Water, PhaseFish);
    bulk("Soil: Bulk,", Soil);
    phase("       Air,-,-,", Soil, PhaseAir);
    phase("       Water,-,-,", Soil, PhaseWater);
    phase("       Solid,-,-,", Soil, PhaseSolid);
    bulk("Sediment: Bulk,", Sediment);
    phase("       Water,-,-,", Sediment, PhaseWater);
    phase("       Solid,-,-,", Sediment, PhaseSolid);
    // Vegetation has no depth and no fraction, so both cells are dashes.
    line() << "Vegetation," << m.Area[Vegetation] << ",-,-," << m.Volume[Vegetation] << ","
           << m.BulkDensity[Vegetation];
    empty();
    line() << "Area fraction of vegetation in soil," << m.VegetationAreaFraction;
    empty(2);
    line() << "Organic and Advection Parameters";
    empty();
    line() << "Organic Carbon,g/g";
    line() << "Particles in Water," << m.OrganicCarbon[SuspendedParticles];
    line() << "Soil Solids," << m.OrganicCarbon[Soil];
    line() << "Sediment Solids," << m.OrganicCarbon[Sediment];
    empty();
    line() << "Lipid,g/g";
    line() << "Fish," << m.FishLipid;
    line() << "Vegetation," << m.VegetationLipid;
    empty();
    line() << "Vegetation";
    line() << "Biomass," << m.Biomass << ",kg/m" << sq;
    line() << "Leaf Area Index," << m.LeafAreaIndex << ",m" << sq << "/m" << sq;
    empty();
    line() << "Velocity,km/h";
    line() << "Wind," << m.Velocity[Air];
    line() << "Water," << m.Velocity[Water];
    empty();
    line() << "Advective Residence Time,hours,days";
    line() << "Air," << m.AdvResidenceTime[Air] << "," << m.AdvResidenceTimeDays[Air];
    line() << "Water," << m.AdvResidenceTime[Water] << "," << m.AdvResidenceTimeDays[Water];
    empty(2);
}

void ResultsFileWriter::transportVelocities()
{
    // labels[k] is read for each k from AirSideMTC to LeafBoundaryMTC, so the entries must follow
    // the order of those values. The first slot stands before AirSideMTC and is not read by the
    // loop.
    static constexpr const char* labels[] = {
        nullptr,
        "Air side air-water MTC,",
        "Water side air-water MTC,",
        "Rain rate,",
        "Aerosol dry deposition velocity,",
        "Soil air phase diffusion MTC,",
        "Soil water phase diffusion MTC,",
        "Soil air boundary layer MTC,",
        "Sediment-water MTC,",
        "Sediment deposition velocity,",
        "Sediment resuspension velocity,",
        "Soil water runoff rate,",
        "Soil solids runoff rate,",
        "Leaf-air boundary layer MTC,",
    };
    line() << "Transport Velocities";
    empty();
    // Writes the head row ",m/hour, m/year", in which the m/year unit keeps a leading space.
    line() << ",m/hour" << "," << " m/year";
    for (int k = AirSideMTC; k <= LeafBoundaryMTC; ++k) {
        line() << labels[k] << m.TransportVelocity[k] << "," << m.TransportVelocityYear[k];
    }
    line() << "Vegetation curticle MTC," << m.CuticleMTC;
    empty();
    line() << "Cuticle permeance," << m.CuticlePermeance << ",m/s";
    empty();
    line() << "Scavenging ratio (unitless)," << m.ScavengingRatio;
    line() << "Fraction of rain intercepted by vegetation," << m.RainInterception;
    empty(2);
}

void ResultsFileWriter::processDValues()
{
    struct Row {
        const char* label;
        // A pointer to a float member of ModelState. The row reads it with m.*value, so one table
        // serves every D value.
        float ModelState::*value;
    };
    using M = ModelState;
    // Groups of process D values, each followed by an empty line.
    static const std::vector<std::vector<Row>> groups = {
        {{"Air-water diffusion (air-side),", &M::DAirWaterAir},
         {"Air-water diffusion (water-side),", &M::DAirWaterWater},
         {"Air-water diffusion (overall),", &M::DAirWater}},
        {{"Rain dissolution to water,", &M::DRainWater},
         {"Rain dissolution to soil,", &M::DRainSoil}},
        {{"Aerosol deposition to water (dry),", &M::DAerosolDryWater},
         {"Aerosol deposition to water (wet),", &M::DAerosolWetWater},
         {"Aerosol deposition to water (total),", &M::DAerosolWater}},
        {{"Aerosol deposition to soil (dry),", &M::DAerosolDrySoil},
         {"Aerosol deposition to soil (wet),", &M::DAerosolWetSoil},
         {"Aerosol deposition to soil (total),", &M::DAerosolSoil}},
        {{"Soil to water runoff (water),", &M::DRunoffWater},
         {"Soil to water runoff (solids),", &M::DRunoffSolids}},
        {{"Soil-air diffusion (air-phase),", &M::DSoilAirPhase},
         {"Soil-air diffusion (water-phase),", &M::DSoilWaterPhase},
         {"Soil-air diffusion (boundary layer),", &M::DSoilBoundary},
         {"Soil-air diffusion(overall),", &M::DSoilAir}},
        {{"Water-sediment diffusion,", &M::DWaterSedDiffusion}},
        {{"Water to sediment deposition,", &M::DSedDeposition},
         {"Sediment to water resuspension,", &M::DSedResuspension}},
        {{"Cuticle diffusion,", &M::DCuticle},
         {"Leaf boundary layer diffusion,", &M::DLeafBoundary},
         {"Air-vegetation diffusion (overall),", &M::DAirVegetation}},
        {{"Dry particle deposition to vegetation,", &M::DDryParticleVeg},
         {"Wet particle deposition to vegetation,", &M::DWetParticleVeg},
         {"Aerosol-vegetation deposition (overall),", &M::DAerosolVeg}},
        {{"Rain dissolution to vegetation,", &M::DRainVeg}},
    };
    line() << "RESULTS";
    empty();
    line() << "Individual Process D Values";
    empty();
    line() << "These values remain constant regardless of emission";
    line() << "scenarios and depend only on the chemical and the";
    line() << "environment selected.";
    empty();
    // A type-2 chemical's D values are flows of water, as its reaction and
    // intermedia lines say.
    if (isType(Type2)) {
        line() << ",m" << m.CubedSign << "/h";
    } else {
        line() << ",mol/Pa.h";
    }
    for (const auto& group : groups) {
        for (const Row& row : group) {
            line() << row.label << m.*row.value;
        }
        // Each group ends with one empty row, including the last group.
        empty();
    }
}

void ResultsFileWriter::scenarioBlock(int s)
{
    // Only the air block has an empty row before its title. The water block follows straight after
    // the two empty rows that end the air block's intermedia table.
    if (s == EmitToAir) {
        empty();
        line() << "EMISSION TO AIR";
    } else {
        line() << "EMISSION TO WATER";
    }
    empty();
    line() << "Summary,";
    empty();
    if (s == EmitToAir) {
        airSummary(s);
    } else {
        waterSummary(s);
    }
    // After the summary, both scenarios share the same five tables, each read at scenario index s.
    totals(s);
    fugacityTable(s);
    phaseProperties(s);
    reactionTable(s);
    intermediaTransport(s);
}

void ResultsFileWriter::airSummary(int s)
{
    line() << "Long-Range Transport in Air";
    line() << m.TravelDistance[s] << ",km  (overall)";
    // Route entries 1 and 2 are written as the over-water and over-land distances. Entry 0 is not
    // written here.
    line() << "  " << m.TravelDistanceRoute[s][1] << ",km over water";
    line() << "  " << m.TravelDistanceRoute[s][2] << ",km over land";
    empty();
    line() << "Persistence, " << m.PersistenceHours[s] << ",hours," << m.PersistenceDays[s]
           << ",days";
    empty();
    // The hops are computed for the emission to air only.
    line() << "Average Number of Hops," << m.AverageHops[EmitToAir];
    empty();
    line() << "Stickiness with respect to air";
    // Stickiness is indexed by scenario and then by compartment. The air scenario reports water,
    // soil and vegetation, and the water scenario reports air and sediment.
    line() << "   Water:," << m.Stickiness[s][Water];
    line() << "   Soil:," << m.Stickiness[s][Soil];
    line() << "   Vegetation:," << m.Stickiness[s][Vegetation];
}

void ResultsFileWriter::waterSummary(int s)
{
    line() << "Long-Range Transport in River Water";
    // Here the unit follows " km" without a comma, so number and unit share one cell, unlike the
    // air summary.
    line() << m.TravelDistance[s] << " km  (overall)";
    empty();
    line() << "Persistence, " << m.PersistenceHours[s] << ",hours," << m.PersistenceDays[s]
           << ",days";
    empty();
    line() << "Stickiness with respect to water";
    line() << "   Air:," << m.Stickiness[s][Air];
    line() << "   Sediment:," << m.Stickiness[s][Sediment];
}

void ResultsFileWriter::totals(int s)
{
    empty();
    line() << "Total Chemical Input," << m.TotalInputKg[s] << ",kg/h," << m.TotalInputMol[s]
           << ",mol/h";
    // TotalVZ has no scenario index and is the same in both blocks.
    line() << "Total of VZ Products," << m.TotalVZ << ",mol/Pa";
    line() << "Total Amount of Chemical in System," << m.TotalAmountKg[s] << ",kg,"
           << m.TotalAmountMol[s] << ",moles";
    empty(2);
}

void ResultsFileWriter::fugacityTable(int s)
{
    const std::string& cubed = m.CubedSign;
    // For a type-2 chemical, the table is headed Aquivalence with concentration units. Otherwise
    // it is headed Fugacity in Pa.
    if (isType(Type2)) {
        line() << "Aquivalence";
        empty();
        line() << ",Aquivalence,VZ";
        // An aquivalence is a concentration.
        line() << ",mol/m" << cubed << ",m" << cubed;
    } else {
        line() << "Fugacity";
        empty();
        line() << ",Fugacity,VZ";
        line() << ",Pa,mol/Pa";
    }
    struct Row {
        const char* label;
        Compartment c;
    };
    static constexpr Row rows[] = {
        {"Air,", Air}, {"Water,", Water}, {"Soil,", Soil}, {"Sediment,", Sediment},
        {"Vegetation,", Vegetation},
    };
    for (const Row& row : rows) {
        // The fugacity is per scenario, while VZ has no scenario index.
        line() << row.label << m.Fugacity[s][row.c] << "," << m.VZ[row.c];
    }
    empty(2);
}

void ResultsFileWriter::phaseProperties(int s)
{
    const std::string& cubed = m.CubedSign;
    line() << "Phase Properties,";
    empty();
    line() << ",Z Value,Amount,Amount,Amount,Conc.,Conc.,Conc.";
    // The Z value of a type-2 chemical is dimensionless. Otherwise it is in mol/m³.Pa. The other
    // six columns have the same units for every type.
    if (isType(Type2)) {
        line() << ",dim'less,kg,mol,%,mol/m" << cubed << ",g/m" << cubed << ",ug/g";
    } else {
        line() << ",mol/m" << cubed << ".Pa,kg,mol,%,mol/m" << cubed << ",g/m" << cubed
               << ",ug/g";
    }
    // Bulk rows read the per-compartment arrays, and phase rows read the per-compartment,
    // per-phase arrays, both at scenario s.
    auto bulk = [&](const char* label, Compartment c) {
        line() << label << m.BulkZ[c] << "," << m.AmountKg[s][c] << "," << m.AmountMol[s][c]
               << "," << m.AmountPercent[s][c] << "," << m.ConcMol[s][c] << "," << m.ConcG[s][c]
               << "," << m.ConcUgG[s][c];
    };
    auto phase = [&](const char* label, Compartment c, Phase p) {
        line() << label << m.PhaseZ[c][p] << "," << m.PhaseAmountKg[s][c][p] << ","
               << m.PhaseAmountMol[s][c][p] << "," << m.PhaseAmountPercent[s][c][p] << ","
               << m.PhaseConcMol[s][c][p] << "," << m.PhaseConcG[s][c][p] << ","
               << m.PhaseConcUgG[s][c][p];
    };
    bulk("Air:  Bulk,", Air);
    phase("       Air Vapour,", Air, PhaseAir);
    phase("       Aerosol,", Air, PhaseSolid);
    bulk("Water: Bulk,", Water);
    phase("       Water,", Water, PhaseWater);
    phase("       Susp. Particles,", Water, PhaseSolid);
    phase("       Fish,", Water, PhaseFish);
    bulk("Soil: Bulk,", Soil);
    phase("       Air,", Soil, PhaseAir);
    phase("       Water,", Soil, PhaseWater);
    phase("       Solid,", Soil, PhaseSolid);
    bulk("Sediment: Bulk,", Sediment);
    phase("       Water,", Sediment, PhaseWater);
    phase("       Solid,", Sediment, PhaseSolid);
    bulk("Vegetation,", Vegetation);
    empty(2);
}

void ResultsFileWriter::reactionTable(int s)
{
    const std::string& cubed = m.CubedSign;
    line() << "Reaction";
    empty();
    line() << ",Half-Life,Half-Life,Rate Const.,D Value,Rate,Rate,% of Total";
    // The D value column is in m³/h for type 2 and in mol/Pa.h otherwise, matching the process D
    // value section.
    if (isType(Type2)) {
        line() << ",hours,days,1/h,m" << cubed << "/h,kg/h,mol/h,Losses";
    } else {
        line() << ",hours,days,1/h,mol/Pa.h,kg/h,mol/h,Losses";
    }
    // Air and water bulk rows: their label holds the dashes of the
    // half-life and rate-constant cells.
    auto fluidBulk = [&](const char* label, Compartment c) {
        line() << label << m.ReactionD[c] << "," << m.ReactionRateKg[s][c] << ","
               << m.ReactionRateMol[s][c] << "," << m.ReactionPercent[s][c] << ",";
    };
    // Phase rows are indexed by the medium's own Compartment value, such as Aerosol or Fish, and
    // read the phase arrays, with the adjusted rate constant for every chemical type.
    auto medium = [&](const char* label, Compartment r) {
        line() << label << m.HalfLife[r] << "," << m.HalfLifeDays[r] << "," << m.RateConstAdjusted[r]
               << "," << m.ReactionDPhase[r] << "," << m.ReactionRatePhaseKg[s][r] << ","
               << m.ReactionRatePhaseMol[s][r] << "," << m.ReactionPercentPhase[s][r] << ",";
    };
    // Soil, sediment and vegetation have no phase rows, so their bulk row carries the half-life
    // and rate constant itself.
    auto solidBulk = [&](const char* label, Compartment c) {
        line() << label << m.HalfLife[c] << "," << m.HalfLifeDays[c] << "," << m.RateConstAdjusted[c]
               << "," << m.ReactionD[c] << "," << m.ReactionRateKg[s][c] << ","
               << m.ReactionRateMol[s][c] << "," << m.ReactionPercent[s][c] << ",";
    };
    // Each of these rows ends with a comma, which leaves an empty last cell.
    fluidBulk(" Air:  Bulk,-,-,-,", Air);
    medium("       Air Vapour,", Air);
    medium("       Aerosol,", Aerosol);
    fluidBulk(" Water: Bulk,-,-,-,", Water);
    medium("       Water,", Water);
    medium("       Susp. Particles,", SuspendedParticles);
    medium("       Fish,", Fish);
    solidBulk(" Soil: Bulk,", Soil);
    solidBulk(" Sediment: Bulk,", Sediment);
    solidBulk("Vegetation: Bulk,", Vegetation);
    empty();
    // Five commas skip the first five columns, so the totals fall under the two Rate columns and
    // the % column.
    line() << " TOTAL,,,,," << m.TotalReactionKg[s] << "," << m.TotalReactionMol[s] << ","
           << m.ReactionPercentTotal[s];
    empty(2);
}

void ResultsFileWriter::intermediaTransport(int s)
{
    const std::string& cubed = m.CubedSign;
    line() << "Intermedia Transport";
    empty();
    // The Half-Time head spans two columns, hours then days, which is why a blank head cell
    // follows it.
    line() << ",Half-Time,,Equiv. Flow,D Value,Rate of Transport";
    if (isType(Type2)) {
        line() << ",hours,days,m" << cubed << "/h,m" << cubed << "/h,kg/h,mol/h";
    } else {
        line() << ",hours,days,m" << cubed << "/h,mol/Pa.h,kg/h,mol/h";
    }
    struct Link {
        const char* label;
        Compartment from;
        Compartment to;
        // The Air to water and Air to vegetation links use ", ", which puts a space before their D
        // value. The others use a bare comma.
        const char* separator;  // before the D value
    };
    static constexpr Link links[] = {
        {"Air to water,", Air, Water, ", "},
        {"Air to soil,", Air, Soil, ","},
        {"Air to vegetation,", Air, Vegetation, ", "},
        {"Water to air,", Water, Air, ","},
        {"Water to sediment,", Water, Sediment, ","},
        {"Soil to air,", Soil, Air, ","},
        {"Soil to water,", Soil, Water, ","},
        {"Sediment to water,", Sediment, Water, ","},
        {"Vegetation to Air,", Vegetation, Air, ","},
    };
    for (const Link& k : links) {
        // Every transfer array is indexed from, then to. The rate arrays also take the scenario
        // first.
        line() << k.label << m.TransferHalfTime[k.from][k.to] << ","
               << m.TransferHalfTimeDays[k.from][k.to] << "," << m.EquivalentFlow[k.from][k.to]
               << k.separator << m.DMatrix[k.from][k.to] << "," << m.TransferRateKg[s][k.from][k.to]
               << "," << m.TransferRateMol[s][k.from][k.to];
    }
    empty(2);
}

}  // namespace

std::string ResultsFileText(const ModelState& m, const SaveTimestamp& when)
{
    // The writer is a temporary, so m and when only need to stay valid for this call.
    return ResultsFileWriter(m, when).write();
}

// Checks the four free texts that the header writes and returns the names of those that Latin-1
// cannot hold, in the listed order. The result is empty when all four fit. For example, "Café"
// typed with e and U+0301 composes to é and passes, while "Ā" becomes "?" and is reported. A "?"
// already in a text is counted on both sides of the comparison, so it does not cause a report.
std::vector<std::string> TextsLosingCharacters(const ModelState& m)
{
    const std::pair<const std::string*, const char*> texts[] = {
        {&m.SimID, "the simulation ID"},
        {&m.SimComment, "the comment"},
        {&m.ChemName, "the chemical name"},
        {&m.EnvName, "the environment name"},
    };
    std::vector<std::string> losing;
    for (const auto& [text, name] : texts) {
        if (!Latin1Holds(*text)) losing.emplace_back(name);
    }
    return losing;
}
