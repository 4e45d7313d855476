// The database dialogs that Save and Delete open: the window hands them the
// chemical its boxes hold and its cursor, and reloads itself from what they
// did. The title strip stays grey until the dialog that ends the operation
// gives it its colour back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "chemical_input/frmChemProp.h"
#include "chemical_input/name_list.h"
#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/frmDBMessage.h"
#include "database_ops/frmDatabaseOp.h"
#include "database_ops/input_link.h"
#include "model/model.h"
#include "numtext/number_text.h"
#include "platform/database/data_control.h"
#include "platform/widgets/title_strip.h"
#include "records/chem_fields.h"
#include "records/chemical_record.h"
#include "records/field_text.h"

namespace {
// Text without a leading number reads as 0, so an empty box gives 0.
double Read(const QLineEdit* box) { return LeadingNumber(box->text().toStdString()).value_or(0); }
}  // namespace

ChemicalRecord frmChemProp::BoxesRecord() const
{
    ChemicalRecord record;
    record.name = cboChemName->currentText();
    record.type = Label4->text();
    const std::string type = TypeCaption();
    // The boxes are listed in the order of the field list for the type: type 1 gives 2 + 4 + 2 + 5
    // + 5 = 18 boxes, and types 2 and 3 give 2 + 7 + 5 = 14. With no known type, only the molar
    // mass and data temperature boxes are listed.
    std::vector<const QLineEdit*> boxes = {Text1, Text2};
    if (type == "1") {
        boxes.insert(boxes.end(), txtChemT1Data.begin(), txtChemT1Data.end());
        boxes.insert(boxes.end(), txtDeltaH.begin(), txtDeltaH.end());
        boxes.insert(boxes.end(), txtT1HL.begin() + 1, txtT1HL.end());
        boxes.insert(boxes.end(), txtEnergy.begin() + 1, txtEnergy.end());
    } else if (type == "2" || type == "3") {
        const auto& data = type == "2" ? txtChemT2Data : txtChemT3Data;
        boxes.insert(boxes.end(), data.begin(), data.end());
        boxes.insert(boxes.end(), txtT23HL.begin() + 1, txtT23HL.end());
    }
    const std::vector<const char*> fields = ChemicalFieldsOfType(record.type);
    // Pairing stops at the shorter list, so field names beyond the listed boxes get no entry in
    // the record.
    for (std::size_t i = 0; i < fields.size() && i < boxes.size(); ++i) {
        record.fields.emplace_back(fields[i], boxes[i]->text());
    }
    return record;
}

InputWindowLink frmChemProp::DatabaseDialogLink()
{
    InputWindowLink link;
    // The dialogs get a raw pointer to the cursor this window owns and lambdas that capture this,
    // so the link can be used only while the window exists.
    link.cursor = dbL3.get();
    link.titleStrip = lblTitle;
    link.openConfirmation = [this] { ShowConfirmationDialog(); };
    link.reload = [this](const DbOpOutcome& outcome) { ReloadAfterDatabaseOp(outcome); };
    return link;
}

void frmChemProp::ShowConfirmationDialog()
{
    GreyTitleStrip(lblTitle);
    frmDatabaseOp& dialog = Form<frmDatabaseOp>();
    // The dialog is shown only when SetRecord accepts the record and link.
    if (dialog.SetRecord(BoxesRecord(), DatabaseDialogLink())) {
        dialog.ShowModal();
    }
}

void frmChemProp::ShowMessageDialog()
{
    GreyTitleStrip(lblTitle);
    Form<frmDBMessage>().lblPropType->setText(QString::fromUtf8(ChemicalRecordKind.data(), ChemicalRecordKind.size()));
    Form<frmDBMessage>().SetInputWindow(DatabaseDialogLink());
    Form<frmDBMessage>().ShowModal();
}

void frmChemProp::ReloadAfterDatabaseOp(const DbOpOutcome& outcome)
{
    DataControl& cursor = *dbL3;
    ModelState& m = Model();
    // The list and the typed name are emptied first, so a reading that fails leaves nothing of the
    // old list.
    cboChemName->clear();
    cboChemName->setEditText(QString());
    const QString shown = outcome.showsName() ? outcome.name : QString();
    // namesUnread_ records the failed binding, so ListNamesIfUnread fills the list after a later
    // successful search.
    namesUnread_ = !BindChemicalTable(cursor);
    if (namesUnread_) {
        ShowNameNotLoaded(shown, cursor.LastError(), NamesListed::None, WhatWasDone(ChemicalRecordKind, outcome));
        return;
    }
    FillSortedNames(cboChemName, cursor);
    cursor.MoveFirst();
    // After an addition or a change, the named record must be found by exact name. If it is not,
    // that name is shown with empty boxes and the reason.
    if (outcome.showsName() && !cursor.FindName(outcome.name, DataControl::NameMatch::Exact)) {
        ShowNameNotLoaded(shown, NoRecordNamed(ChemicalRecordKind, shown), NamesListed::AsReadNow,
                          WhatWasDone(ChemicalRecordKind, outcome));
        return;
    }
    // An empty table stops here, with the list empty and the boxes as they were.
    if (!cursor.HasCurrentRecord()) {
        return;
    }
    // The record is read once here, so an unreadable one is reported together with what the dialog
    // did, before ShowRecordUnderCursor reads it again.
    if (!ReadChemicalRecord(cursor)) {
        const QString reason = cursor.LastError();
        ShowNameNotLoaded(FieldText(cursor.Field(0)), reason, NamesListed::AsReadNow,
                          WhatWasDone(ChemicalRecordKind, outcome));
        return;
    }
    // What the model state takes of a reloaded type-1 chemical at once: only
    // the values of the record shown, never of emptied boxes.
    if (ShowRecordUnderCursor() && TypeCaption() == "1") {
        m.VapourPressure = float(Read(txtChemT1Data[1]));
        m.WaterSolubility = float(Read(txtChemT1Data[0]));
        m.MolarMass = float(Read(Text1));
    }
}
