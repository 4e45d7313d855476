// What a write stores of a chemical: the fields of the "Chemicals" table that
// its type has, name and type as typed, every number as the value its text
// begins with.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "records/chemical_record.h"

namespace {

// Makes a record named "Benzene 2" of the given type, pairing the i-th text with the i-th field
// ChemicalFieldsOfType lists for it and stopping at whichever list ends first; fields past the
// texts get no entry.
ChemicalRecord Typed(const char* type, const std::vector<const char*>& texts)
{
    ChemicalRecord record;
    record.name = QStringLiteral("Benzene 2");
    record.type = QString::fromLatin1(type);
    const std::vector<const char*> fields = ChemicalFieldsOfType(record.type);
    for (std::size_t i = 0; i < fields.size() && i < texts.size(); ++i) {
        record.fields.emplace_back(fields[i], QString::fromLatin1(texts[i]));
    }
    return record;
}

// Keeps only the stored names, in their order, so a comparison also checks the order.
std::vector<std::string> Names(const std::vector<std::pair<QString, QVariant>>& stored)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : stored) {
        names.push_back(name.toStdString());
    }
    return names;
}

TEST(StoredChemicalFields, EachTypeStoresItsOwnFieldsOfTheTable)
{
    const struct {
        const char* type;
        std::vector<std::string> names;
    } cases[] = {
        {"1",
         {"ChemName", "Type", "MW", "PropertyTemp", "S", "VP", "LogKow", "MP", "DelHs", "DelHv", "HLAir_h",
          "HLWater_h", "HLSoil_h", "HLSed_h", "HLVeg_h", "AeAir", "AeWater", "AeSoil", "AeSed", "AeVeg"}},
        {"2",
         {"ChemName", "Type", "MW", "PropertyTemp", "Kaw", "Ksoil_wat", "Ksed_wat", "Kpart_wat", "BCF_Fish",
          "Kaer_wat", "Kveg_wat", "HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLVeg_h"}},
        {"3",
         {"ChemName", "Type", "MW", "PropertyTemp", "Kwat_air", "Ksoil_air", "Ksed_air", "Kpart_air", "KFish_air",
          "Kaer_air", "Kveg_air", "HLAir_h", "HLWater_h", "HLSoil_h", "HLSed_h", "HLVeg_h"}},
        // A caption that is no type has no data to store.
        {"4", {"ChemName", "Type"}},
        {"", {"ChemName", "Type"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Only two texts are given, yet every field of the type is named: the stored list does not
        // depend on how many fields the record holds.
        EXPECT_EQ(Names(StoredChemicalFields(Typed(c.type, {"78.11", "25"}))), c.names);
    }
}

TEST(StoredChemicalFields, NameAndTypeAsTypedNumbersAsTheValueTheTextBeginsWith)
{
    // The six texts fill the first six fields of type 2; "12 L/kg" reads as 12, and "" and "abc"
    // as 0.
    const ChemicalRecord record = Typed("2", {"78.11", "2.5E+01", "0.22", "12 L/kg", "", "abc"});
    const auto stored = StoredChemicalFields(record);
    // 16 = name and type + 14 fields of type 2, the count the names case above lists.
    ASSERT_EQ(stored.size(), 16u);
    EXPECT_EQ(stored[0].second, QVariant(QStringLiteral("Benzene 2")));
    EXPECT_EQ(stored[1].second, QVariant(QStringLiteral("2")));
    EXPECT_EQ(stored[1].second.typeId(), QMetaType::QString) << "the type is stored as text";
    const std::vector<double> numbers = {78.11, 25.0, 0.22, 12.0, 0.0, 0.0};
    // Numbers start at index 2, past the name and the type.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        SCOPED_TRACE(stored[i + 2].first.toStdString());
        EXPECT_EQ(stored[i + 2].second.typeId(), QMetaType::Double);
        EXPECT_EQ(stored[i + 2].second.toDouble(), numbers[i]);
    }
    // Fields the record was not given are stored as 0, never left out.
    EXPECT_EQ(stored[15].second.toDouble(), 0.0);
}

TEST(ChemicalRecord, TextOfAFieldTheRecordLacksIsEmpty)
{
    // Three texts reach MW, PropertyTemp and Kaw only, so HLVeg_h, a type-2 field, has no text.
    const ChemicalRecord record = Typed("2", {"78.11", "25", "0.22"});
    EXPECT_EQ(record.text("MW"), QStringLiteral("78.11"));
    EXPECT_EQ(record.text("Kaw"), QStringLiteral("0.22"));
    EXPECT_EQ(record.text("S"), QString()) << "a type-1 field of a type-2 record";
    EXPECT_EQ(record.text("HLVeg_h"), QString()) << "a field of the type not typed";
}

}  // namespace
