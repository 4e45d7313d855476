/*
 * Turns the confirmation dialog's labels into name–value pairs for one chemical record. Name and
 * type come first as text, then molar mass and data temperature. Type 1 adds four data values, two
 * enthalpies, five half-lives and five energies; types 2 and 3 add seven data values and five
 * half-lives. Any other type yields only name and type.
 */
#include "database_ops/chemical_writes.h"

#include <QLabel>

#include "database_ops/frmDatabaseOp.h"
#include "numtext/number_text.h"
#include "records/chem_fields.h"

namespace {
QVariant Number(const QLabel* label)
{
    // Stored as the number the box shows, so that it compares equal to it.
    return LeadingNumber(label->text().toStdString()).value_or(0);
}
}  // namespace

std::vector<std::pair<QString, QVariant>> ChemicalRecordFields(const frmDatabaseOp& d)
{
    std::vector<std::pair<QString, QVariant>> fields;
    auto add = [&fields](const char* name, QVariant value) { fields.emplace_back(QString::fromLatin1(name), value); };
    add(ChemField::Name, d.Label5->text());
    const QString type = d.Label17->text();
    add(ChemField::Type, type);
    if (type != QStringLiteral("1") && type != QStringLiteral("2") && type != QStringLiteral("3")) {
        return fields;
    }
    add(ChemField::MolarMass, Number(d.Label8));
    add(ChemField::DataTemp, Number(d.Label10));
    if (type == QStringLiteral("1")) {
        const auto values = d.Type1Values();
        for (int k = 0; k < 4; ++k) {
            add(ChemField::Type1Data[k], Number(values[k]));
        }
        add(ChemField::Enthalpies[0], Number(values[4]));
        add(ChemField::Enthalpies[1], Number(values[5]));
        // Column 0 of the dialog's half-lives is used for type 1, and column 1 for types 2 and 3.
        const auto halfLives = d.HalfLifeValues(0);
        for (int i = 0; i < 5; ++i) {
            add(ChemField::HalfLives[i], Number(halfLives[i]));
        }
        const auto energies = d.EnergyValues();
        for (int i = 0; i < 5; ++i) {
            add(ChemField::Energies[i], Number(energies[i]));
        }
        return fields;
    }
    const bool two = type == QStringLiteral("2");
    const auto values = two ? d.Type2Values() : d.Type3Values();
    const auto& names = two ? ChemField::Type2Data : ChemField::Type3Data;
    for (int k = 0; k < 7; ++k) {
        add(names[k], Number(values[k]));
    }
    const auto halfLives = d.HalfLifeValues(1);
    for (int i = 0; i < 5; ++i) {
        add(ChemField::HalfLives[i], Number(halfLives[i]));
    }
    return fields;
}
