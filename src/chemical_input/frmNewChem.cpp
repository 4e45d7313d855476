/*
 * Builds the New Chemical dialog in code, with positions and sizes in twips. All frames start
 * hidden, and picking one of three chemical types shows that type's data frame and its half-life
 * frame. OK runs the checks for the chosen type, then copies the entries into the controls of the
 * frmChemProp form and closes the dialog. An event filter on every line edit turns the Up and Down
 * keys into focus moves over a fixed order of boxes, and that order depends on which frames are
 * visible.
 */
#include "chemical_input/frmNewChem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "chemical_input/frmChemProp.h"
#include "help/frmHelp3.h"
#include "model/model.h"
#include "platform/widgets/entry_box.h"
#include "platform/text/form_font.h"
#include "platform/widgets/form_kit.h"
#include "platform/widgets/hourglass.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/name_entry.h"
#include "platform/widgets/record_name_box.h"
#include "platform/widgets/title_strip.h"

namespace {
QFont Normal() { return FormFont(8.25); }
QFont Bold() { return FormFont(8.25, true); }

// Builds indexed object names; for example, Indexed("txtMolMass", 2) gives "txtMolMass(2)".
std::string Indexed(const char* array, int index) { return std::string(array) + "(" + std::to_string(index) + ")"; }

QLabel* Caption(QWidget* parent, const std::string& name, const QString& text, TwipsBox box, bool bold = false)
{
    return MakeControl<QLabel>(parent, name.c_str(), box, text, bold ? Bold() : Normal());
}

QLineEdit* Entry(QWidget* parent, const std::string& name, TwipsBox box)
{
    return MakeControl<QLineEdit>(parent, name.c_str(), box, Normal());
}
}  // namespace

frmNewChem::frmNewChem()
{
    // Keeps the title bar while leaving out the default window buttons, so the user closes the
    // dialog through its own buttons. The controls are built before they are connected.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("New Chemical"));
    setFixedSize(Twips(9240), Twips(5670));
    setFont(Normal());
    buildControls();
    connectReactions();
}

void frmNewChem::buildControls()
{
    lblTitle = MakeControl<QLabel>(this, "lblTitle", {0, 0, 9360, 255}, QStringLiteral("New Chemical"),
                                   FormFont(9.75, true));
    MakeTitleStrip(lblTitle);

    fmName = MakeControl<QGroupBox>(this, "fmName", {150, 465, 4170, 1470});
    Caption(fmName, "Label1", QStringLiteral("Chemical Name"), {120, 300, 1335, 255});
    Text1 = MakeControl<NameEntry>(fmName, "Text1", {1440, 255, 2595, 285}, Normal());
    Caption(fmName, "Label2", QStringLiteral("Chemical Type"), {120, 870, 1335, 255});
    optType1 = MakeControl<QRadioButton>(fmName, "optType1", {1440, 840, 855, 285}, QStringLiteral("Type &1"), Normal());
    optType2 = MakeControl<QRadioButton>(fmName, "optType2", {2340, 840, 855, 285}, QStringLiteral("Type &2"), Normal());
    optType3 = MakeControl<QRadioButton>(fmName, "optType3", {3240, 840, 855, 285}, QStringLiteral("Type &3"), Normal());

    // fmHLT1 and fmHLT23 take the same place, and ShowType shows only one of them at a time.
    fmHLT1 = MakeControl<QGroupBox>(this, "fmHLT1", {150, 1920, 4170, 3105});
    Caption(fmHLT1, "Label9", QStringLiteral("Half-life (h)"), {1080, 360, 1215, 255}, true);
    Caption(fmHLT1, "Label10", QStringLiteral("Ngble"), {2160, 360, 555, 255}, true);
    QLabel* energyHead =
        Caption(fmHLT1, "Label11", QStringLiteral("Activation Energy (kJ/mol)"), {2640, 180, 1335, 495}, true);
    energyHead->setAlignment(Qt::AlignCenter);
    energyHead->setWordWrap(true);
    fmHLT23 = MakeControl<QGroupBox>(this, "fmHLT23", {150, 1920, 4170, 3105});
    Caption(fmHLT23, "Label12", QStringLiteral("Half-life (h)"), {1560, 360, 1215, 255}, true);
    columnT1.Build(fmHLT1, {.column = "T1", .labelWidth = 1000, .boxLeft = 1200, .boxWidth = 975,
                            .tickLeft = 2280, .tickWidth = 255, .tickCaption = {}, .energyLeft = 2760});
    // The Type 2/3 column puts the caption "Negligible" beside its ticks. The Type 1 column uses
    // the "Ngble" header instead.
    columnT23.Build(fmHLT23, {.column = "T23", .labelWidth = 1400, .boxLeft = 1680, .boxWidth = 975,
                              .tickLeft = 2880, .tickWidth = 1095, .tickCaption = QStringLiteral("Negligible"),
                              .energyLeft = 0});
    // Slot 3 of Label30 is the T1 column's fourth row label, renamed to match the array. Slots 0
    // to 2 are filled below.
    Label30[3] = columnT1.rowLabels[3];
    Label30[3]->setObjectName(QStringLiteral("Label30(3)"));

    fmType1 = MakeControl<QGroupBox>(this, "fmType1", {4800, 480, 4215, 4410});
    fmType2 = MakeControl<QGroupBox>(this, "fmType2", {4800, 465, 4215, 4440});
    fmType3 = MakeControl<QGroupBox>(this, "fmType3", {4800, 465, 4215, 4440});
    // Slot 0 is empty so that type numbers 1 to 3 index the arrays directly.
    const std::array<QGroupBox*, 4> typeFrames = {nullptr, fmType1, fmType2, fmType3};
    // Maps each type to its temperature caption slot: type 1 gets Label30(2), type 2 gets
    // Label30(1), and type 3 gets Label30(0).
    const std::array<int, 4> temperatureLabel = {0, 2, 1, 0};
    for (int t = 1; t <= 3; ++t) {
        Caption(typeFrames[t], Indexed("lblMolMass", t), QStringLiteral("Molar Mass (g/mol)"), {120, 255, 2640, 255});
        txtMolMass[t] = Entry(typeFrames[t], Indexed("txtMolMass", t), {2880, 240, 1095, 285});
        Label30[temperatureLabel[t]] = Caption(typeFrames[t], Indexed("Label30", temperatureLabel[t]),
                                               QStringLiteral("Data Temperature"), {120, 615, 2640, 255});
        txtDatTemp[t] = Entry(typeFrames[t], Indexed("txtDatTemp", t), {2880, 600, 1095, 285});
    }
    Caption(fmType1, "Label13", QStringLiteral("Data for Type 1"), {120, 1020, 3975, 255}, true);
    Label7 = Caption(fmType1, "Label7", QStringLiteral("Water Solubility"), {120, 1395, 2640, 255});
    Text4 = Entry(fmType1, "Text4", {2880, 1380, 1095, 285});
    Caption(fmType1, "Label5", QStringLiteral("Vapour Pressure (Pa)"), {120, 1815, 2640, 255});
    Text5 = Entry(fmType1, "Text5", {2880, 1800, 1095, 285});
    Caption(fmType1, "Label6", QStringLiteral("Log Kow"), {120, 2235, 2640, 255});
    Text6 = Entry(fmType1, "Text6", {2880, 2220, 1095, 285});
    Label4 = Caption(fmType1, "Label4", QStringLiteral("Melting Point"), {120, 2655, 2640, 255});
    Text7 = Entry(fmType1, "Text7", {2880, 2640, 1095, 285});
    Caption(fmType1, "Label14", QStringLiteral("Enthalpy  (kJ/mol)"), {120, 3075, 2640, 255}, true);
    Caption(fmType1, "Label15", QStringLiteral("Kow"), {600, 3435, 2160, 255});
    txtDeltaH[0] = Entry(fmType1, "txtDeltaH(0)", {2880, 3420, 1095, 285});
    Caption(fmType1, "Label16", QStringLiteral("Kaw"), {600, 3855, 2160, 255});
    txtDeltaH[1] = Entry(fmType1, "txtDeltaH(1)", {2880, 3840, 1095, 285});

    Caption(fmType2, "Label17", QStringLiteral("Partition Coefficients for Type 2"), {120, 1020, 3975, 255}, true);
    Caption(fmType3, "Label18", QStringLiteral("Partition Coefficients for Type 3"), {120, 1020, 3975, 255}, true);
    const std::array<const char*, 7> t2Labels = {
        "Air-Water  (dimensionless)", "Soil-Water  (L/kg)",           "Sediment-Water  (L/kg)",
        "Suspended Particles-Water  (L/kg)", "Fish-Water  (L/kg)", "Aerosol-Water  (dimensionless)",
        "Vegetation-Water  (dimensionless)"};
    const std::array<const char*, 7> t3Labels = {"Water-Air", "Soil-Air",    "Sediment-Air", "Suspended Particles-Air",
                                                 "Fish-Air",  "Aerosol-Air", "Vegetation-Air"};
    for (int k = 0; k < 7; ++k) {
        // Rows are 405 twips apart. For k = 0, the Type 2 box top is 1380 and its caption top is
        // 1395. The Type 3 rows sit 60 twips higher, so their box top is 1320 and their caption
        // top is 1335.
        const int top = 1380 + 405 * k;
        Caption(fmType2, Indexed("lblT2Data", k), QString::fromLatin1(t2Labels[k]), {120, top + 15, 2700, 255});
        txtChemT2Data[k] = Entry(fmType2, Indexed("txtChemT2Data", k), {2880, top, 1095, 285});
        Caption(fmType3, Indexed("lblT3Data", k), QString::fromLatin1(t3Labels[k]), {120, top - 60 + 15, 2700, 255});
        txtChemT3Data[k] = Entry(fmType3, Indexed("txtChemT3Data", k), {2880, top - 60, 1095, 285});
    }
    Caption(fmType3, "Label19", QStringLiteral("Note that all values are dimensionless"), {120, 4140, 3975, 255})
        ->setAlignment(Qt::AlignCenter);
    // Nothing shows, and OK stays disabled, until a type is chosen.
    for (QGroupBox* frame : {fmHLT1, fmHLT23, fmType1, fmType2, fmType3}) {
        frame->hide();
    }

    cmdNC_OK = MakeButton(this, "cmdNC_OK", QStringLiteral("O&K"), {5640, 5160, 975, 375}, Bold());
    cmdNC_OK->setDefault(true);
    cmdNC_OK->setEnabled(false);
    cmdNC_Canc = MakeButton(this, "cmdNC_Canc", QStringLiteral("&Cancel"), {6840, 5160, 975, 375}, Bold());
    setCancelButton(cmdNC_Canc);
    cmdNC_Help = MakeButton(this, "cmdNC_Help", QStringLiteral("&Help"), {8010, 5160, 975, 375}, Bold());
}

void frmNewChem::connectReactions()
{
    // toggled fires both when a button is checked and when it is unchecked. Only the checked
    // button reacts, so each switch runs ShowType once.
    connect(optType1, &QRadioButton::toggled, this, [this](bool on) { if (on) optType1_Click(); });
    connect(optType2, &QRadioButton::toggled, this, [this](bool on) { if (on) optType2_Click(); });
    connect(optType3, &QRadioButton::toggled, this, [this](bool on) { if (on) optType3_Click(); });
    connect(cmdNC_OK, &QPushButton::clicked, this, &frmNewChem::cmdNC_OK_Click);
    connect(cmdNC_Canc, &QPushButton::clicked, this, &frmNewChem::cmdNC_Canc_Click);
    connect(cmdNC_Help, &QPushButton::clicked, this, &frmNewChem::cmdNC_Help_Click);
    std::vector<QLineEdit*> plain = {Text1, Text4, Text5, Text6, Text7};
    plain.insert(plain.end(), txtChemT2Data.begin(), txtChemT2Data.end());
    plain.insert(plain.end(), txtChemT3Data.begin(), txtChemT3Data.end());
    // Slot 0 of txtDatTemp and of txtEnergy is left out, because these arrays are used from index
    // 1.
    plain.insert(plain.end(), txtDatTemp.begin() + 1, txtDatTemp.end());
    plain.insert(plain.end(), txtEnergy.begin() + 1, txtEnergy.end());
    for (QLineEdit* box : plain) {
        connect(box, &QLineEdit::textChanged, this, [box] { SetNormalBack(box); });
    }
    for (int t = 1; t <= 3; ++t) {
        // An edit in any molar-mass box resets all three boxes with SetNormalBack.
        connect(txtMolMass[t], &QLineEdit::textChanged, this, [this] {
            for (int u = 1; u <= 3; ++u) {
                SetNormalBack(txtMolMass[u]);
            }
        });
    }
    for (QLineEdit* box : txtDeltaH) {
        // An edit in either enthalpy box resets both boxes.
        connect(box, &QLineEdit::textChanged, this, [this] {
            SetNormalBack(txtDeltaH[0]);
            SetNormalBack(txtDeltaH[1]);
        });
    }
    // findChildren searches the whole tree of children, so the boxes inside frames and columns get
    // the filter too. This only works after buildControls has run.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->installEventFilter(this);
    }
}

void frmNewChem::Form_Load()
{
    HourglassGuard hourglass;
    CentreOnScreen();
    // Checking Type 1 emits toggled when the state changes, which runs ShowType(1).
    optType1->setChecked(true);
    optType2->setChecked(false);
    optType3->setChecked(false);
    const ModelState& m = Model();
    for (int i = 0; i < 3; ++i) {
        // Sets the three Data Temperature captions, with the degree sign taken from the model.
        Label30[i]->setText(QString::fromStdString("Data Temperature (" + m.DegreeSign + "C)"));
    }
    Label7->setText(QString::fromStdString("Water Solubility (g/m" + m.CubedSign + ")"));
    Label4->setText(QString::fromStdString("Melting Point  (" + m.DegreeSign + "C)"));
}

void frmNewChem::ShowType(int type)
{
    // Type 1 shows its own data frame and fmHLT1. Types 2 and 3 share fmHLT23. A value of 0 would
    // hide every type frame but still show fmHLT23.
    fmType1->setVisible(type == 1);
    fmHLT1->setVisible(type == 1);
    fmType2->setVisible(type == 2);
    fmType3->setVisible(type == 3);
    fmHLT23->setVisible(type != 1);
    cmdNC_OK->setEnabled(true);
}

int frmNewChem::SelectedType() const
{
    // Returns 0 when no type button is checked.
    return optType1->isChecked() ? 1 : optType2->isChecked() ? 2 : optType3->isChecked() ? 3 : 0;
}

void frmNewChem::optType1_Click() { ShowType(1); }

void frmNewChem::optType2_Click()
{
    ShowType(2);
    Text1->setFocus();
}

void frmNewChem::optType3_Click()
{
    ShowType(3);
    Text1->setFocus();
}

void frmNewChem::JudgeTypedHalfLives()
{
    columnT1.JudgeTyped();
    columnT23.JudgeTyped();
}

void frmNewChem::cmdNC_OK_Click()
{
    // Half-lives are judged first, because the type checks read them. Only an InputError of -1
    // stops the OK step here.
    JudgeTypedHalfLives();
    // The checks run under the default pointer: their messages ask the user to act.
    ModelState& m = Model();
    m.InputError = 0;
    switch (SelectedType()) {
    case 1: CheckErrT1(); break;
    case 2: CheckErrT2(); break;
    case 3: CheckErrT3(); break;
    default:
        // With no type chosen, a warning is shown and the OK step stops.
        m.MsgAnswer = std::to_string(MsgBox(m.Messages.MsgChemTypeNotSelected, std::stoi(m.Messages.MsgStyleWarn),
                                            m.Messages.TitleIncompleteChemType));
        m.InputError = -1;
        break;
    }
    if (m.InputError == -1) {
        return;
    }
    HourglassGuard hourglass;
    RestoreTitleStrip(Form<frmChemProp>().lblTitle);
    UpdateChemProp();
    UnloadLater();
    // The pointer goes back to normal before the information message.
    hourglass.release();
    m.MsgAnswer = std::to_string(MsgBox(m.Messages.MsgAddChemPermanently, std::stoi(m.Messages.MsgStyleInfo),
                                        m.Messages.TitleSaveToDatabase));
}

void frmNewChem::UpdateChemProp()
{
    frmChemProp& w = Form<frmChemProp>();
    // A SelectedType of 0 is treated as Type 3. The type digit goes into Label4 and selects the
    // frames on frmChemProp. Molar mass and data temperature come from the boxes of the chosen
    // type.
    const int t = SelectedType() == 0 ? 3 : SelectedType();
    const std::string type = std::to_string(t);
    ShowRecordName(w.cboChemName, Text1->text());
    w.Label4->setText(QString::fromStdString(type));
    w.ShowTypeFrames(type);
    w.Text1->setText(txtMolMass[t]->text());
    w.Text2->setText(txtDatTemp[t]->text());
    // For Type 1, copies the four data boxes, the two enthalpy boxes, and half-life rows 1 to 5
    // with their energies and ticks, then stops.
    if (t == 1) {
        const std::array<QLineEdit*, 4> data = {Text4, Text5, Text6, Text7};
        for (int k = 0; k < 4; ++k) {
            w.txtChemT1Data[k]->setText(data[k]->text());
        }
        for (int k = 0; k < 2; ++k) {
            w.txtDeltaH[k]->setText(txtDeltaH[k]->text());
        }
        for (int row = 1; row <= 5; ++row) {
            w.txtT1HL[row]->setText(txtT1HL[row]->text());
            w.txtEnergy[row]->setText(txtEnergy[row]->text());
        }
        for (int row = 1; row <= 5; ++row) {
            w.chkT1HL[row]->setChecked(chkT1HL[row]->isChecked());
        }
        return;
    }
    // For Types 2 and 3, both references point at the arrays of the same type, so the seven
    // coefficients land in the matching boxes. The half-life rows carry no energies.
    auto& target = t == 2 ? w.txtChemT2Data : w.txtChemT3Data;
    const auto& source = t == 2 ? txtChemT2Data : txtChemT3Data;
    for (int k = 0; k < 7; ++k) {
        target[k]->setText(source[k]->text());
    }
    for (int row = 1; row <= 5; ++row) {
        w.txtT23HL[row]->setText(txtT23HL[row]->text());
    }
    for (int row = 1; row <= 5; ++row) {
        w.chkT23HL[row]->setChecked(chkT23HL[row]->isChecked());
    }
}

void frmNewChem::cmdNC_Canc_Click()
{
    // The title strip of frmChemProp is restored only when that form is loaded.
    if (IsLoaded<frmChemProp>()) {
        RestoreTitleStrip(Form<frmChemProp>().lblTitle);
    }
    UnloadLater();
}

void frmNewChem::cmdNC_Help_Click()
{
    // Greys this dialog's title strip while the modal help window for topic NEWCHEM is open.
    GreyTitleStrip(lblTitle);
    Model().HelpTopic = "NEWCHEM";
    Form<frmHelp3>().ShowModal();
}

// Handles only the Up and Down keys. It returns true for each box it recognises, even when no
// target exists, so the key is consumed. For any other widget it returns false. The checks run in
// order. For example, Down from Text1 goes to txtT1HL[1] when fmHLT1 is visible, to txtT23HL[1]
// when fmHLT23 is visible, and otherwise nowhere.
bool frmNewChem::EntryKeyDown(QWidget* box, int keyCode)
{
    if (keyCode != Qt::Key_Up && keyCode != Qt::Key_Down) {
        return false;
    }
    const bool up = keyCode == Qt::Key_Up;
    // Gives the first slot that holds box, or -1. Because the molar-mass and temperature arrays
    // leave slot 0 empty, they require t to be at least 1.
    auto indexIn = [box](const auto& array) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (array[i] == box) {
                return int(i);
            }
        }
        return -1;
    };
    QWidget* target = nullptr;
    if (box == Text1) {
        target = up ? static_cast<QWidget*>(cmdNC_Help)
                    : (!fmHLT1->isHidden() ? txtT1HL[1] : !fmHLT23->isHidden() ? txtT23HL[1] : nullptr);
    } else if (const auto t1 = columnT1.ArrowTarget(box, up, Text1, txtMolMass[1])) {
        target = *t1;
    } else if (const auto t23 = columnT23.ArrowTarget(box, up, Text1,
                                                      !fmType2->isHidden()   ? txtMolMass[2]
                                                      : !fmType3->isHidden() ? txtMolMass[3]
                                                                             : nullptr)) {
        target = *t23;
    } else if (const int t = indexIn(txtMolMass); t >= 1) {
        // Up from a molar-mass box goes to the last row of that type's half-life column:
        // txtEnergy[5] for Type 1 and txtT23HL[5] for Types 2 and 3.
        target = up ? (t == 1 ? txtEnergy[5] : txtT23HL[5]) : txtDatTemp[t];
    } else if (const int t = indexIn(txtDatTemp); t >= 1) {
        target = up ? txtMolMass[t] : (t == 1 ? Text4 : t == 2 ? txtChemT2Data[0] : txtChemT3Data[0]);
    } else if (box == Text4) {
        target = up ? txtDatTemp[1] : Text5;
    } else if (box == Text5) {
        target = up ? Text4 : Text6;
    } else if (box == Text6) {
        target = up ? Text5 : Text7;
    } else if (box == Text7) {
        target = up ? Text6 : txtDeltaH[0];
    } else if (box == txtDeltaH[0]) {
        target = up ? Text7 : txtDeltaH[1];
    } else if (box == txtDeltaH[1]) {
        target = up ? static_cast<QWidget*>(txtDeltaH[0]) : cmdNC_OK;
    } else if (const int k = indexIn(txtChemT2Data); k >= 0) {
        // Coefficient boxes form a chain that starts below the data temperature. Down from the
        // seventh box goes to OK.
        target = up ? (k == 0 ? txtDatTemp[2] : txtChemT2Data[k - 1])
                    : (k == 6 ? static_cast<QWidget*>(cmdNC_OK) : txtChemT2Data[k + 1]);
    } else if (const int k = indexIn(txtChemT3Data); k >= 0) {
        target = up ? (k == 0 ? txtDatTemp[3] : txtChemT3Data[k - 1])
                    : (k == 6 ? static_cast<QWidget*>(cmdNC_OK) : txtChemT3Data[k + 1]);
    } else {
        return false;
    }
    if (target != nullptr) {
        // The focus reason matches the direction, the way Shift+Tab and Tab would.
        target->setFocus(up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }
    return true;
}

bool frmNewChem::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* box = qobject_cast<QWidget*>(watched);
        // The key press is consumed when EntryKeyDown handled it. Every other event goes on to
        // KForm.
        if (box != nullptr && EntryKeyDown(box, static_cast<QKeyEvent*>(event)->key())) {
            return true;
        }
    }
    return KForm::eventFilter(watched, event);
}
