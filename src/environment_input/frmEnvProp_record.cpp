// Moving an environment between the table, the window and the model.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/name_search.h"
#include "frmEnvProp.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/database/data_control.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/record_name_box.h"

namespace {
// The leading number of a box, or 0 when there is none; `BoxFloat` narrows it for the model fields
// that take a float.
double BoxValue(const QLineEdit* box) { return LeadingNumber(BoxText(box)).value_or(0.0); }
float BoxFloat(const QLineEdit* box) { return static_cast<float>(BoxValue(box)); }
}  // namespace

bool frmEnvProp::Search_DB()
{
    // When this fails, the message has already been given.
    if (!SearchOrSayUnreadable(*dbL3, EnvironmentRecordKind, EnvName())) {
        return false;
    }
    ListNamesIfUnread();
    return true;
}

bool frmEnvProp::ShowRecordUnderCursor()
{
    // With no current record, the name box and the value boxes are left as they are.
    if (!dbL3->HasCurrentRecord()) {
        return false;
    }
    ShowRecordName(cboEnvName, dbL3->Field(0).toString());
    return SetFormValues();
}

bool frmEnvProp::SetFormValues()
{
    if (!dbL3->HasCurrentRecord()) {
        return false;
    }
    // Read whole first: a record is shown whole or, damaged, not at all;
    // never half of one record beside half of another.
    const std::optional<EnvironmentValues> record = ReadEnvironmentRecord(*dbL3);
    // An unreadable record empties every box. The method still returns true, because a record was
    // there to show.
    PutValues(record);
    if (!record) {
        // The record could not be read, so the name is taken from the cursor's first field.
        ReportRecordNotRead(EnvironmentRecordKind, dbL3->Field(0).toString(), dbL3->LastError());
    } else if (!record->complete()) {
        ReportIncompleteRecord(record->name);
    }
    return true;
}

void frmEnvProp::PutValues(const std::optional<EnvironmentValues>& record)
{
    const auto boxes = ValueBoxes();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        // A readable record that lacks one value leaves only that box empty.
        const std::optional<double> value = record ? record->values[i] : std::nullopt;
        boxes[i]->setText(value ? QString::fromStdString(DefaultText(*value)) : QString());
    }
    // The air-density captions show the model's air density rounded by the pattern. The water
    // captions always read 1000, which is the value `AssignValues` stores for every water phase.
    const QString airDensity = QString::fromStdString(FormatPattern(Model().PhaseDensity[Air][PhaseAir], "#.###"));
    lblAirDens[0]->setText(airDensity);
    lblAirDens[1]->setText(airDensity);
    for (QLabel* water : lblWaterDens) {
        water->setText(QStringLiteral("1000"));
    }
    // Called after the boxes are written, so the area cells and captions follow the new areas.
    AreasFromBoxes();
    // The depth boxes follow this record's water, not what the last area
    // check left; the stored depths are shown as they are.
    const bool water = WaterAreaTyped();
    txtDepth[2]->setEnabled(water);
    txtDepth[4]->setEnabled(water);
    SetSaveDeleteEnabled();
}

void frmEnvProp::ShowNameNotLoaded(const QString& name, const QString& reason, NamesListed list,
                                    const std::string& done)
{
    // The name and the emptied boxes are in place before the message appears.
    ShowRecordName(cboEnvName, name);
    PutValues(std::nullopt);
    ReportRecordNotLoaded(EnvironmentRecordKind, name, reason, list, done);
}

frmEnvProp::Comparison frmEnvProp::CompareWithStored(QString& unreadable) const
{
    // The record is read before the fields are checked, so an unreadable record is reported as
    // such even when fields are also missing.
    const std::optional<EnvironmentValues> record = ReadEnvironmentRecord(*dbL3);
    if (!record) {
        unreadable = dbL3->LastError();
        return Comparison::Unreadable;
    }
    // A field the table lacks is no difference the user could store.
    if (!dbL3->HasFields(EnvironmentRecordFields())) {
        unreadable = dbL3->LastError();
        return Comparison::FieldsMissing;
    }
    const auto boxes = ValueBoxes();
    for (int i = 0; i < EnvironmentValueCount; ++i) {
        // A value missing from the table is a difference: the boxes hold
        // something the record does not.
        if (!record->values[i] || *record->values[i] != BoxValue(boxes[i])) {
            return Comparison::Differs;
        }
    }
    return Comparison::Same;
}

bool frmEnvProp::CompareFields()
{
    ModelState& m = Model();
    // The hourglass is released before each message, so the messages appear under the default
    // pointer.
    HourglassGuard hourglass;
    // Reset on every call. Only Same sets it to -1, and callers treat -1 as meaning the stored
    // record already holds these values.
    m.FieldsMatch = 0;
    QString reason;
    switch (CompareWithStored(reason)) {
    case Comparison::Unreadable:
        hourglass.release();
        ReportDatabaseNotRead(EnvironmentRecordKind, reason);
        return false;
    case Comparison::FieldsMissing:
        hourglass.release();
        ReportFieldsMissing(EnvironmentRecordKind, reason);
        return false;
    case Comparison::Same:
        m.FieldsMatch = -1;
        return true;
    case Comparison::Differs:
        return true;
    }
    // Reached only by a value outside the four cases, and treated like Differs.
    return true;
}

void frmEnvProp::AssignValues()
{
    ModelState& m = Model();
    m.EnvName = EnvName().toStdString();
    m.EnvTempC = BoxFloat(txtTemp);
    m.Area[Air] = BoxFloat(txtArea[1]);
    m.Area[Water] = BoxFloat(txtArea[2]);
    // From the values, not from the rounded captions.
    m.Area[Soil] = static_cast<float>(double(m.Area[Air]) - double(m.Area[Water]));
    // The sediment area always equals the water area. Example: air 100000 and water 20000 give
    // soil 80000 and sediment 20000.
    m.Area[Sediment] = m.Area[Water];
    m.VegetationAreaFraction = BoxFloat(txtArea[3]);
    // Depth slots 1 to 4 take boxes 1 to 4; slot 0 is not written here.
    for (int i = 1; i <= 4; ++i) {
        m.Depth[i] = BoxFloat(txtDepth[i]);
    }
    m.VolumeFraction[Air][PhaseSolid] = BoxFloat(txtVolFract[1]);
    m.VolumeFraction[Water][PhaseSolid] = BoxFloat(txtVolFract[2]);
    m.VolumeFraction[Water][PhaseFish] = BoxFloat(txtVolFract[3]);
    m.VolumeFraction[Soil][PhaseAir] = BoxFloat(txtVolFract[4]);
    m.VolumeFraction[Soil][PhaseWater] = BoxFloat(txtVolFract[5]);
    m.VolumeFraction[Soil][PhaseSolid] = BoxFloat(txtVolFract[6]);
    m.VolumeFraction[Sediment][PhaseWater] = BoxFloat(txtVolFract[7]);
    m.VolumeFraction[Sediment][PhaseSolid] = BoxFloat(txtVolFract[8]);
    // The air density is the chemical window's value; the captions only
    // show it rounded.
    m.PhaseDensity[Soil][PhaseAir] = m.PhaseDensity[Air][PhaseAir];
    // The water densities are fixed at 1000, matching the captions `PutValues` writes.
    m.PhaseDensity[Water][PhaseWater] = 1000;
    m.PhaseDensity[Soil][PhaseWater] = 1000;
    m.PhaseDensity[Sediment][PhaseWater] = 1000;
    m.PhaseDensity[Air][PhaseSolid] = BoxFloat(txtDensity[1]);
    m.PhaseDensity[Water][PhaseSolid] = BoxFloat(txtDensity[2]);
    m.PhaseDensity[Water][PhaseFish] = BoxFloat(txtDensity[3]);
    m.PhaseDensity[Soil][PhaseSolid] = BoxFloat(txtDensity[4]);
    m.PhaseDensity[Sediment][PhaseSolid] = BoxFloat(txtDensity[5]);
    m.BulkDensity[Vegetation] = BoxFloat(txtDensity[6]);
    m.OrganicCarbon[Soil] = BoxFloat(txtOrgCarb[3]);
    m.OrganicCarbon[Sediment] = BoxFloat(txtOrgCarb[4]);
    m.OrganicCarbon[SuspendedParticles] = BoxFloat(txtOrgCarb[5]);
    m.FishLipid = BoxFloat(txtLipid[0]);
    m.VegetationLipid = BoxFloat(txtLipid[1]);
    m.Biomass = BoxFloat(txtBiomass);
    m.LeafAreaIndex = BoxFloat(txtLeafArea);
    m.Velocity[Air] = BoxFloat(txtVelocity[0]);
    m.Velocity[Water] = BoxFloat(txtVelocity[1]);
    for (int k = 1; k <= 13; ++k) {
        // The transport velocities are kept as doubles, not narrowed to float.
        m.TransportVelocity[k] = BoxValue(txtTransVelocities[k]);
    }
    m.ScavengingRatio = BoxFloat(txtScavenging);
    m.RainInterception = BoxFloat(txtVegRain);
}
