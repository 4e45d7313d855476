/*
 * Builds and fills the confirmation dialog that shows one chemical's values before it is added,
 * changed or deleted in the Chemical Database, or deleted from the simulation. SetRecord stores
 * the record and the input-window link, then FormSettings picks the title, the wording and the OK
 * caption from the model's DbOpMode and fills the value labels. A failing fill cancels the dialog.
 * The chemical's type decides which frames show: type 1 uses Frame2 with the half-life and
 * activation-energy frame, types 2 and 3 use Frame3 or Frame4 with the second half-life frame, and
 * an unknown type shows one sentence instead. For a database deletion the values come from the
 * stored record found through the window's cursor; otherwise they come from the record handed in.
 * Cancel clears the pending mode and name.
 */
#include "database_ops/frmDatabaseOp.h"

#include <QGroupBox>
#include <QLabel>

#include "database_ops/db_messages.h"
#include "database_ops/db_protocol.h"
#include "database_ops/name_search.h"
#include "help/frmHelpMain.h"
#include "model/model.h"
#include "platform/database/data_control.h"
#include "platform/text/fit_lines.h"
#include "platform/widgets/fitted_label.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/title_strip.h"
#include "records/chem_fields.h"
#include "records/chemical_record.h"

namespace {
QFont Normal() { return FormFont(8.25); }
QFont Bold() { return FormFont(8.25, true); }

// A caption is plain text, so characters in it are never read as markup.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, TwipsBox box)
{
    auto* label = MakeControl<QLabel>(parent, name, box, text, Normal());
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A value too long for its place shows its start, whole in its tooltip.
QLabel* Value(QWidget* parent, const char* name, TwipsBox box)
{
    auto* label = MakeControl<FittedLabel>(parent, name, box, Normal());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Centred(QWidget* parent, const char* name, TwipsBox box)
{
    auto* label = MakeControl<QLabel>(parent, name, box, Normal());
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// A line break pair shows as one break.
QString Shown(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}
}  // namespace

frmDatabaseOp::frmDatabaseOp()
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Twips(8985), Twips(6345));
    setFont(Normal());
    buildControls();
    connect(cmdDB_OK, &QPushButton::clicked, this, &frmDatabaseOp::cmdDB_OK_Click);
    connect(cmdDB_Canc, &QPushButton::clicked, this, &frmDatabaseOp::cmdDB_Canc_Click);
    connect(cmdDB_Help, &QPushButton::clicked, this, &frmDatabaseOp::cmdDB_Help_Click);
}

void frmDatabaseOp::buildControls()
{
    // Label3 holds the title. FormSettings sets its text for each mode, and Help greys it.
    Label3 = MakeControl<QLabel>(this, "Label3", {0, 0, 9570, 255}, FormFont(9.75, true));
    MakeTitleStrip(Label3);
    Image1 = MakeControl<QLabel>(this, "Image1", {255, 360, 480, 480});
    Label1 = Centred(this, "Label1", {960, 300, 6495, 495});
    // Two lines of the form's font, down to the name's frame.
    Label2 = Centred(this, "Label2", {840, 795, 6735, 405});

    // Frame1 holds the name, type, molar mass and data temperature, which show for every type.
    Frame1 = MakeControl<QGroupBox>(this, "Frame1", {240, 1200, 3960, 1695});
    Caption(Frame1, "Label4", QStringLiteral("Chemical Name"), {120, 300, 1560, 255});
    Label5 = Value(Frame1, "Label5", {1560, 300, 2280, 255});
    Caption(Frame1, "Label6", QStringLiteral("Type of Chemical "), {120, 660, 1800, 255});
    Label17 = Value(Frame1, "Label17", {2280, 660, 1560, 255});
    Caption(Frame1, "Label20", QStringLiteral("Molar Mass  (g/mol)"), {120, 1020, 2100, 255});
    Label8 = Value(Frame1, "Label8", {2280, 1020, 1560, 255});
    Label9 = Caption(Frame1, "Label9", QStringLiteral("Data Temperature"), {120, 1380, 2100, 255});
    Label10 = Value(Frame1, "Label10", {2280, 1380, 1560, 255});

    // These arrays run in parallel by row index 0 to 4, in the order Air, Water, Soil, Sediment,
    // Vegetation. ShowValues pairs the same index with ChemField::HalfLives and
    // ChemField::Energies, so the order must stay aligned.
    const std::array<const char*, 5> rows = {"Air", "Water", "Soil", "Sediment", "Vegetation"};
    const std::array<const char*, 5> rowNames = {"lblAir", "lblWater", "lblSoil", "lblSedt", "lblSusSed"};
    const std::array<const char*, 5> valueNames = {"lblHLair", "lblHLwater", "lblHLsoil", "lblHLsedt", "lblHLveg"};
    const std::array<const char*, 5> energyNames = {"lblAeAir", "lblAeWater", "lblAeSoil", "lblAeSed", "lblAeVeg"};
    // Each half-life member holds two labels: [0] sits in fmHLtype1 for type 1, and [1] sits in
    // fmHLtype23 for types 2 and 3.
    std::array<std::array<QLabel*, 2>*, 5> halfLives = {&lblHLair, &lblHLwater, &lblHLsoil, &lblHLsedt, &lblHLveg};
    std::array<QLabel**, 5> energies = {&lblAeAir, &lblAeWater, &lblAeSoil, &lblAeSed, &lblAeVeg};

    fmHLtype1 = MakeControl<QGroupBox>(this, "fmHLtype1", {240, 3000, 3975, 2655}, Bold());
    MakeControl<QLabel>(fmHLtype1, "Label38", {1080, 300, 1215, 255}, QStringLiteral("Half-life (h)"), Bold());
    lblAe = Centred(fmHLtype1, "lblAe", {2400, 180, 1455, 495});
    lblAe->setText(QStringLiteral("Activation Energy (kJ/mol)"));
    lblAe->setFont(Bold());
    // fmHLtype23 takes the same box as fmHLtype1; ShowFramesOf never shows both at once.
    fmHLtype23 = MakeControl<QGroupBox>(this, "fmHLtype23", {240, 3000, 3975, 2655},
                                        QStringLiteral("Reaction Half-lives  (h)"), Bold());
    // Rows step 360 twips in fmHLtype1 and 390 in fmHLtype23; for example, Vegetation (i = 4) sits
    // at 2280 and 2040.
    for (int i = 0; i < 5; ++i) {
        const QString row = QString::fromLatin1(rows[i]);
        // Object names carry the column as a suffix, for example "lblAir(0)" and "lblAir(1)".
        const std::string index0 = std::string(rowNames[i]) + "(0)";
        const std::string index1 = std::string(rowNames[i]) + "(1)";
        Caption(fmHLtype1, index0.c_str(), row, {120, 840 + 360 * i, 960, 255});
        (*halfLives[i])[0] = Value(fmHLtype1, (std::string(valueNames[i]) + "(0)").c_str(), {960, 840 + 360 * i, 1335, 255});
        *energies[i] = Value(fmHLtype1, energyNames[i], {2400, 840 + 360 * i, 1335, 255});
        Caption(fmHLtype23, index1.c_str(), row, {360, 480 + 390 * i, 1200, 255});
        (*halfLives[i])[1] = Value(fmHLtype23, (std::string(valueNames[i]) + "(1)").c_str(), {1800, 480 + 390 * i, 1695, 255});
    }

    // Frame2, Frame3 and Frame4 share one box; the chemical's type decides which one is visible.
    Frame2 = MakeControl<QGroupBox>(this, "Frame2", {4440, 3000, 4305, 2655}, QStringLiteral("Data for Type 1"), Bold());
    // Label11 and Label18 are kept as members because ShowFramesOf rewrites their captions with
    // the unit signs.
    Label11 = Caption(Frame2, "Label11", QStringLiteral("Water Solubility"), {120, 360, 2520, 255});
    Label12 = Value(Frame2, "Label12", {2640, 360, 1455, 255});
    Caption(Frame2, "Label13", QStringLiteral("Vapour Pressure (Pa) "), {120, 690, 2520, 255});
    Label14 = Value(Frame2, "Label14", {2640, 690, 1455, 255});
    Caption(Frame2, "Label15", QStringLiteral("Log Kow"), {120, 1020, 2520, 255});
    Label16 = Value(Frame2, "Label16", {2640, 1020, 1455, 255});
    Label18 = Caption(Frame2, "Label18", QStringLiteral("Melting Point"), {120, 1350, 2520, 255});
    Label19 = Value(Frame2, "Label19", {2640, 1350, 1455, 255});
    MakeControl<QLabel>(Frame2, "Label7", {120, 1710, 2520, 255}, QStringLiteral("Enthalpy  (kJ/mol)"), Bold());
    Caption(Frame2, "Label22", QStringLiteral("Kow"), {480, 2025, 2160, 255});
    lblDeltaKow = Value(Frame2, "lblDeltaKow", {2640, 2025, 1455, 255});
    Caption(Frame2, "Label21", QStringLiteral("Kaw"), {480, 2325, 2160, 255});
    lblDeltaKaw = Value(Frame2, "lblDeltaKaw", {2640, 2325, 1455, 255});

    Frame3 = MakeControl<QGroupBox>(this, "Frame3", {4440, 3000, 4305, 2655},
                                    QStringLiteral("Partition Coefficients for Type 2"), Bold());
    Frame4 = MakeControl<QGroupBox>(this, "Frame4", {4440, 3000, 4305, 2655},
                                    QStringLiteral("Partition Coefficients for Type 3"), Bold());
    // The caption order here has to match t2Values, t2Members, Type2Values and
    // ChemField::Type2Data, which ShowValues pairs by index k.
    const std::array<std::pair<const char*, const char*>, 7> t2 = {{{"Label24", "Air-Water  (dimensionless)"},
                                                                     {"Label26", "Soil-Water  (L/kg)"},
                                                                     {"Label28", "Sediment-Water  (L/kg)"},
                                                                     {"Label30", "Suspended Particles-Water  (L/kg)"},
                                                                     {"Label32", "Fish-Water  (L/kg)"},
                                                                     {"Label34", "Aerosol-Water  (dimensionless)"},
                                                                     {"Label37", "Vegetation-Water  (dimensionless)"}}};
    const std::array<const char*, 7> t2Values = {"Label25", "Label27", "Label29", "Label31",
                                                 "Label33", "Label35", "Label39"};
    const std::array<std::pair<const char*, const char*>, 7> t3 = {
        {{"Label40", "Water-Air"}, {"Label42", "Soil-Air"}, {"Label44", "Sediment-Air"},
         {"Label46", "Suspended Particles-Air"}, {"Label48", "Fish-Air"}, {"Label50", "Aerosol-Air"},
         {"Label23", "Vegetation-Air"}}};
    const std::array<const char*, 7> t3Values = {"Label41", "Label43", "Label45", "Label47",
                                                 "Label49", "Label51", "Label36"};
    std::array<QLabel**, 7> t2Members = {&Label25, &Label27, &Label29, &Label31, &Label33, &Label35, &Label39};
    std::array<QLabel**, 7> t3Members = {&Label41, &Label43, &Label45, &Label47, &Label49, &Label51, &Label36};
    // Rows step 315 twips from 360; the seventh row (k = 6) sits at 2250.
    for (int k = 0; k < 7; ++k) {
        Caption(Frame3, t2[k].first, QString::fromLatin1(t2[k].second), {120, 360 + 315 * k, 2760, 255});
        *t2Members[k] = Value(Frame3, t2Values[k], {2880, 360 + 315 * k, 1215, 255});
        Caption(Frame4, t3[k].first, QString::fromLatin1(t3[k].second), {120, 360 + 315 * k, 2760, 255});
        *t3Members[k] = Value(Frame4, t3Values[k], {2880, 360 + 315 * k, 1215, 255});
    }
    // Frame2 and fmHLtype1 stay visible until the first ShowFramesOf call sets every frame for the
    // type.
    for (QGroupBox* frame : {Frame3, Frame4, fmHLtype23}) {
        frame->hide();
    }

    // The sentence spans the width of both frame columns and is capped at four lines.
    auto* unknownType = MakeControl<BlankWrapLabel>(this, "lblUnknownType", {240, 3120, 8505, 855}, Normal());
    unknownType->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    unknownType->setTextFormat(Qt::PlainText);
    unknownType->SetMaxLines(4);
    unknownType->hide();
    lblUnknownType = unknownType;

    // The OK caption stays empty until FormSettings names it for the mode.
    cmdDB_OK = MakeButton(this, "cmdDB_OK", QString(), {4920, 5850, 975, 375}, Bold());
    cmdDB_Canc = MakeButton(this, "cmdDB_Canc", QStringLiteral("&Cancel"), {6240, 5850, 975, 375}, Bold());
    cmdDB_Help = MakeButton(this, "cmdDB_Help", QStringLiteral("&Help"), {7575, 5850, 975, 375}, Bold());
    setCancelButton(cmdDB_Canc);
    setTabOrder(cmdDB_Help, cmdDB_Canc);
    setTabOrder(cmdDB_Canc, cmdDB_OK);
}

// The first four labels take ChemField::Type1Data in order, and the last two take the Kow and Kaw
// enthalpies.
std::array<QLabel*, 6> frmDatabaseOp::Type1Values() const
{
    return {Label12, Label14, Label16, Label19, lblDeltaKow, lblDeltaKaw};
}
std::array<QLabel*, 7> frmDatabaseOp::Type2Values() const
{
    return {Label25, Label27, Label29, Label31, Label33, Label35, Label39};
}
std::array<QLabel*, 7> frmDatabaseOp::Type3Values() const
{
    return {Label41, Label43, Label45, Label47, Label49, Label51, Label36};
}
// Column 0 gives the labels in fmHLtype1 and column 1 the labels in fmHLtype23; any other column
// is outside the two-element arrays.
std::array<QLabel*, 5> frmDatabaseOp::HalfLifeValues(int column) const
{
    return {lblHLair[column], lblHLwater[column], lblHLsoil[column], lblHLsedt[column], lblHLveg[column]};
}
std::array<QLabel*, 5> frmDatabaseOp::EnergyValues() const
{
    return {lblAeAir, lblAeWater, lblAeSoil, lblAeSed, lblAeVeg};
}

// When this returns false, Cancel has already run: the mode and name are cleared and the dialog is
// unloading.
bool frmDatabaseOp::SetRecord(ChemicalRecord record, InputWindowLink window)
{
    record_ = std::move(record);
    window_ = std::move(window);
    if (!FormSettings()) {
        cmdDB_Canc_Click();
        return false;
    }
    return true;
}

ChemicalRecord frmDatabaseOp::recordToStore() const
{
    // The stored name is whatever Label5 shows, which for AddRenamed is the model's DbOpNewName
    // rather than record_.name.
    ChemicalRecord stored = record_;
    stored.name = Label5->text();
    return stored;
}

void frmDatabaseOp::Form_Load()
{
    CentreOnScreen();
    Image1->setPixmap(LoadPicture("\\Images\\W95Info.ico"));
    // FormSettings runs here with whatever record_ holds at load time, and its result is not acted
    // on; SetRecord's own call is the one that is checked.
    FormSettings();
}

void frmDatabaseOp::showEvent(QShowEvent* event)
{
    KForm::showEvent(event);
    // SetRecord has filled the dialog for this opening.
    cmdDB_Help->setFocus();
}

bool frmDatabaseOp::FormSettings()
{
    HourglassGuard hourglass;
    const ModelState& m = Model();
    const std::string& mode = m.DbOpMode;
    const QString shownName = record_.name;
    const std::string LFCR = "\n\r";
    // Add and AddRenamed share the same wording and differ only in which name Label5 shows.
    if (mode == DbOp::Add || mode == DbOp::AddRenamed) {
        Label3->setText(QStringLiteral("Database Addition"));
        Label1->setText(Shown(LFCR + "The following addition will be made to the Chemical Database."));
        Label2->setText(QStringLiteral("Please check your entries,then select \"Add\" to proceed, or \"Cancel\"."));
        cmdDB_OK->setText(QStringLiteral("&Add"));
        Label5->setText(mode == DbOp::AddRenamed ? QString::fromStdString(m.DbOpNewName) : shownName);
        SetFrames();
    } else if (mode == DbOp::Change) {
        Label3->setText(QStringLiteral("Database Change"));
        Label1->setText(QStringLiteral("The following chemical is currently in the Chemical Database.  Selection of "
                                       "the \"Change\" Button will cause the existing values to be replaced."));
        Label2->setText(QStringLiteral("You may select \"Cancel\" to go back and change the Chemical name, if "
                                       "desired, or select \"Change\" to proceed."));
        cmdDB_OK->setText(QStringLiteral("Chan&ge"));
        Label5->setText(shownName);
        SetFrames();
    } else if (mode == DbOp::DeleteFromDatabase) {
        Label3->setText(QStringLiteral("Database Deletion"));
        Label1->setText(Shown(LFCR + "The following chemical will be deleted from the Chemical Database."));
        Label2->setText(QStringLiteral("Please check your entries,then select \"Delete\" to proceed, or \"Cancel\"."));
        cmdDB_OK->setText(QStringLiteral("D&elete"));
        Label5->setText(shownName);
        // The search and the read show their own hourglass: a failure is said
        // under the ordinary pointer.
        hourglass.release();
        if (!SetFrames_DEL()) {
            return false;
        }
    } else {
        Label3->setText(QStringLiteral("Simulation Deletion"));
        Label1->setText(Shown(LFCR + "The following chemical will be deleted from the current simulation"));
        Label2->setText(QStringLiteral("Please check your entries,then select \"Delete\" to proceed, or \"Cancel\"."));
        cmdDB_OK->setText(QStringLiteral("D&elete"));
        Label5->setText(shownName);
        SetFrames();
    }
    // A long name takes the free width right of its frame, up to the margin.
    WidenToText(Label5, Frame1, width() - Twips(240));
    return true;
}

void frmDatabaseOp::ShowFramesOf(const QString& type)
{
    const ModelState& m = Model();
    // A type the program does not know has no frames: none of another type
    // stands in for them.
    const bool known = IsKnownChemicalType(type);
    // Only "1", "2" and "3" select frames. A type that IsKnownChemicalType rejects shows only
    // lblUnknownType.
    Frame2->setVisible(type == QStringLiteral("1"));
    fmHLtype1->setVisible(type == QStringLiteral("1"));
    Frame3->setVisible(type == QStringLiteral("2"));
    Frame4->setVisible(type == QStringLiteral("3"));
    fmHLtype23->setVisible(known && type != QStringLiteral("1"));
    lblUnknownType->setVisible(!known);
    if (type == QStringLiteral("1")) {
        // The unit signs come from the model's CubedSign and DegreeSign.
        Label11->setText(QString::fromStdString("Water Solubility (g/m" + m.CubedSign + ")"));
        Label18->setText(QString::fromStdString("Melting Point  (" + m.DegreeSign + "C)"));
    }
}

void frmDatabaseOp::SetFrames() { ShowValues(record_, false); }

// Search_DB dereferences the cursor without a check, so SetFrames_DEL tests for a null cursor
// before calling it.
bool frmDatabaseOp::Search_DB() { return SearchOrSayUnreadable(*window_.cursor, ChemicalRecordKind, Label5->text()); }

bool frmDatabaseOp::SetFrames_DEL()
{
    if (window_.cursor == nullptr) {
        SetFrames();
        return true;
    }
    if (!Search_DB()) {
        return false;
    }
    // Only a RecordFound of -1 leads to reading and showing the stored record.
    if (Model().RecordFound != -1) {
        // Nothing stored to show: the window's values, as in the other modes.
        SetFrames();
        return true;
    }
    // What is deleted is what the user sees: a record that cannot be read
    // stops the deletion.
    HourglassGuard hourglass;
    const std::optional<ChemicalRecord> stored = ReadChemicalRecord(*window_.cursor);
    if (!stored) {
        hourglass.release();
        ReportDatabaseNotRead(ChemicalRecordKind, window_.cursor->LastError());
        return false;
    }
    ShowValues(*stored, true);
    return true;
}

// One fill for both sources: the chemical the window handed in and the
// record stored under its name.
void frmDatabaseOp::ShowValues(const ChemicalRecord& chemical, bool stored)
{
    // Each field is read by its column name from the chosen record.
    auto field = [&chemical](const char* name) { return chemical.text(name); };
    Label17->setText(chemical.type);
    Label8->setText(field(ChemField::MolarMass));
    Label9->setText(QString::fromStdString("Data Temperature (" + Model().DegreeSign + "C)"));
    Label10->setText(field(ChemField::DataTemp));
    const QString type = chemical.type;
    ShowFramesOf(type);
    // The return comes before any frame values are written. Those labels may keep earlier text,
    // but their frames are hidden.
    if (!IsKnownChemicalType(type)) {
        // Said as the chemical window says it; the name stands above.
        lblUnknownType->setText(UnknownChemicalTypeSentence(
            stored ? QStringLiteral("The stored chemical") : QStringLiteral("This chemical"), type));
        return;
    }
    if (type == QStringLiteral("1")) {
        const auto values = Type1Values();
        // Indices 0 to 3 pair the Type1Values labels with ChemField::Type1Data; indices 4 and 5
        // take the enthalpies.
        for (int k = 0; k < 4; ++k) {
            values[k]->setText(field(ChemField::Type1Data[k]));
        }
        values[4]->setText(field(ChemField::Enthalpies[0]));
        values[5]->setText(field(ChemField::Enthalpies[1]));
        const auto halfLives = HalfLifeValues(0);
        const auto energies = EnergyValues();
        // Row 1 maps to index 0 (Air), and row 5 maps to index 4 (Vegetation).
        for (int row = 1; row <= 5; ++row) {
            halfLives[row - 1]->setText(field(ChemField::HalfLives[row - 1]));
            energies[row - 1]->setText(field(ChemField::Energies[row - 1]));
        }
        return;
    }
    // Any type that passes the unknown-type check and is neither "1" nor "2" fills the type 3
    // labels.
    const auto values = type == QStringLiteral("2") ? Type2Values() : Type3Values();
    const auto& fields = type == QStringLiteral("2") ? ChemField::Type2Data : ChemField::Type3Data;
    for (int k = 0; k < 7; ++k) {
        values[k]->setText(field(fields[k]));
    }
    // Types 2 and 3 have no activation energies, so only the half-life column in fmHLtype23 is
    // filled.
    const auto halfLives = HalfLifeValues(1);
    for (int row = 1; row <= 5; ++row) {
        halfLives[row - 1]->setText(field(ChemField::HalfLives[row - 1]));
    }
}

void frmDatabaseOp::cmdDB_Canc_Click()
{
    // With no pending mode or name left, the input window is back to its ordinary state.
    Model().DbOpMode.clear();
    Model().DbOpNewName.clear();
    RestoreInputTitleStrip(window_);
    UnloadLater();
}

void frmDatabaseOp::cmdDB_Help_Click()
{
    GreyTitleStrip(Label3);
    // Focus moves to OK before the modal viewer opens.
    cmdDB_OK->setFocus();
    Model().HelpTopic = "DB_OP";
    Form<frmHelpMain>().ShowModal();
    // The dialog is refilled once help closes, because the stored record may be read again. Unlike
    // the call in Form_Load, a failed read here cancels the dialog.
    if (isVisible() && !FormSettings()) {
        cmdDB_Canc_Click();
    }
}
